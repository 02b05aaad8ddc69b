#pragma once
#include <cstdint>
#include <string>

#include "support/Exceptions.hpp"

namespace Engine::Ports {

// The failure of a port operation that is a task, with the SDK's error code.
class PortError : public Support::Exception {
 public:
  PortError(int32_t code, const std::string& message)
      : Support::Exception(message.empty() ? "The operation failed with code " + std::to_string(code) + "." : message),
        code_(code) {}
  int32_t code() const { return code_; }

 private:
  int32_t code_;
};

}  // namespace Engine::Ports
