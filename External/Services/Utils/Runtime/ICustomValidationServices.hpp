#pragma once
#include <string>

#include "External/Services/Utils/Runtime/ErrorCategory.hpp"
#include "engine/core/Object.hpp"
#include "support/Seq.hpp"

// One set-up problem: what is wrong, the engine object it concerns, how bad it is.
struct ValidationFinding {
  std::string message;
  const Engine::Object* context = nullptr;
  ErrorCategory category = ErrorCategory::Critical_Test;
};

// An object that checks its own stored set-up; the findings are produced lazily, afresh on every
// traversal, and none means nothing is wrong.
class ICustomValidationServices {
 public:
  virtual ~ICustomValidationServices() = default;
  virtual Support::Seq<ValidationFinding> Validate() = 0;
};
