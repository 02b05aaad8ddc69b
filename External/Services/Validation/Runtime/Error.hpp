#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "External/Services/Validation/Runtime/IError.hpp"

namespace Validation {

// A plain finding: a text and a category.
class Error : public virtual IError {
 public:
  Error(std::string error, ErrorCategory category) : error_(std::move(error)), category_(category) {}
  const std::string& error() const { return error_; }
  std::string AsString() const override { return error_; }
  ErrorCategory category() const override { return category_; }

 private:
  std::string error_;
  ErrorCategory category_;
};

// A finding of custom validation; an absent text prints as the empty text.
class CustomError : public virtual ICustomError {
 public:
  static constexpr std::string_view typeNamespace = "Validation", typeName = "CustomError";
  CustomError(std::optional<std::string> error, ErrorCategory category) : error_(std::move(error)), category_(category) {}
  const std::optional<std::string>& error() const { return error_; }
  std::string AsString() const override { return error_.value_or(std::string()); }
  ErrorCategory category() const override { return category_; }

 private:
  std::optional<std::string> error_;
  ErrorCategory category_;
};

// A finding of custom validation with a reference: "Error in <reference>: <error>", the inner
// error's category.
class CustomErrorWithRef : public virtual ISceneObjectError, public virtual ICustomError {
 public:
  CustomErrorWithRef(std::shared_ptr<IError> error, std::shared_ptr<IErrorRef> errorRef)
      : error_(std::move(error)), errorRef_(std::move(errorRef)) {}
  // Wraps the text and category in a new CustomError.
  CustomErrorWithRef(std::string error, std::shared_ptr<IErrorRef> errorRef, ErrorCategory category)
      : error_(std::make_shared<CustomError>(std::move(error), category)), errorRef_(std::move(errorRef)) {}

  const std::shared_ptr<IError>& error() const { return error_; }
  std::shared_ptr<IErrorRef> errorRef() const override { return errorRef_; }
  std::string AsString() const override;
  ErrorCategory category() const override;

 private:
  std::shared_ptr<IError> error_;
  std::shared_ptr<IErrorRef> errorRef_;
};

}  // namespace Validation
