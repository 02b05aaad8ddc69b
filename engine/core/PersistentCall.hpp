#pragma once
#include <any>
#include <optional>
#include <string>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace Engine {

// A call stored with an engine event: a method by name on a target object, with an optional
// constant argument. It goes through the target's message table (a GameObject's own, or its
// component type's).
struct PersistentCall {
  Handle<Object> target;
  std::string methodName;
  std::optional<std::any> argument;

  // A dead target is skipped; a missing method is a console error. Exceptions are contained.
  void Invoke() const;
};

}  // namespace Engine
