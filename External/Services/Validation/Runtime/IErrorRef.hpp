#pragma once
#include <string>

#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace Validation {

// Where a finding sits: its text form and the engine object to show it on, if any.
class IErrorRef {
 public:
  virtual ~IErrorRef() = default;
  virtual std::string AsString() const = 0;
  virtual Quillon::Services::Functional::Option<Engine::Handle<Engine::Object>> GetContext() const = 0;
};

}  // namespace Validation
