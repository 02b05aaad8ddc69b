#pragma once
#include <memory>
#include <string>

#include "External/Services/Utils/Runtime/ErrorCategory.hpp"
#include "External/Services/Validation/Runtime/IErrorRef.hpp"

namespace Validation {

// A finding: its text and its category.
class IError {
 public:
  virtual ~IError() = default;
  virtual std::string AsString() const = 0;
  virtual ErrorCategory category() const = 0;
};

// The kind of finding custom validation returns.
class ICustomError : public virtual IError {};

// A finding with a reference to where it sits.
class ISceneObjectError : public virtual IError {
 public:
  virtual std::shared_ptr<IErrorRef> errorRef() const = 0;
};

}  // namespace Validation
