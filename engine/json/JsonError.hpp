#pragma once
#include <cstddef>
#include <string>

#include "support/Exceptions.hpp"

namespace Engine::Json {

// A JSON text or node that does not read as the wanted value. position is the byte offset in the
// text for syntax errors, 0 for errors found while reading a parsed node into a type.
class JsonError : public Support::Exception {
 public:
  explicit JsonError(std::string message, size_t position = 0)
      : Support::Exception(std::move(message)), position_(position) {}
  std::string_view GetType() const override { return "Engine.Json.JsonError"; }
  size_t position() const { return position_; }

 private:
  size_t position_;
};

}  // namespace Engine::Json
