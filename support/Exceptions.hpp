/*
 * Defines the exception classes, each carrying a message, an optional inner exception and a fixed
 * full type name. Simple classes come from a macro, while those with a parameter name or a special
 * constructor are written out. Exception::ToString assembles its text from the virtual GetType and
 * MessageText, so a subclass normally overrides those rather than ToString. NotNull and CheckIndex
 * are guards that throw these types.
 */
#pragma once
#include <string>
#include <string_view>

#include "support/ExceptionRef.hpp"

namespace Support {

// The platform's exception hierarchy. Message() is exactly the given text; without one, each class
// uses the platform's default text.
class Exception : public std::exception {
 public:
  // This text names System.Exception, so a derived class has to pass its own default up, as the
  // classes below do.
  Exception() : Exception(std::string("Exception of type 'System.Exception' was thrown.")) {}
  // An inner left at its default tests false, and ToString then prints no " ---> " part.
  explicit Exception(std::string message, ExceptionRef inner = {})
      : message_(std::move(message)), inner_(std::move(inner)) {}

  const std::string& Message() const { return message_; }
  const ExceptionRef& InnerException() const { return inner_; }
  // The bare message, without type or parameter name. The pointer refers into message_ and is
  // valid only while this object lives.
  const char* what() const noexcept override { return message_.c_str(); }
  // Written by hand for each class: a subclass that does not override it reports its base's name.
  virtual std::string_view GetType() const { return "System.Exception"; }
  virtual std::string ToString() const;

 protected:
  // The message part of the text form; ArgumentException adds its parameter name.
  virtual std::string MessageText() const { return message_; }

 private:
  std::string message_;
  // Shares ownership of the inner exception, which therefore lives at least as long as this one.
  ExceptionRef inner_;
};

// Base must have a constructor taking (message, inner) in that order. ArgumentException does not
// qualify, since its second parameter is the parameter name, so the classes derived from it are
// written by hand.
#define SUPPORT_EXCEPTION_CLASS(Name, Base, FullName, DefaultText)                     \
  class Name : public Base {                                                           \
   public:                                                                             \
    Name() : Base(std::string(DefaultText)) {}                                         \
    explicit Name(std::string message, ExceptionRef inner = {})                        \
        : Base(std::move(message), std::move(inner)) {}                                \
    std::string_view GetType() const override { return FullName; }                     \
  };

// Every class in this list derives directly from Exception, so a handler for one does not catch
// another; catching Exception covers them all.
SUPPORT_EXCEPTION_CLASS(InvalidOperationException, Exception, "System.InvalidOperationException",
                        "Operation is not valid due to the current state of the object.")
SUPPORT_EXCEPTION_CLASS(KeyNotFoundException, Exception, "System.Collections.Generic.KeyNotFoundException",
                        "The given key was not present in the dictionary.")
SUPPORT_EXCEPTION_CLASS(InvalidCastException, Exception, "System.InvalidCastException",
                        "Specified cast is not valid.")
SUPPORT_EXCEPTION_CLASS(NotSupportedException, Exception, "System.NotSupportedException",
                        "Specified method is not supported.")
SUPPORT_EXCEPTION_CLASS(NullReferenceException, Exception, "System.NullReferenceException",
                        "Object reference not set to an instance of an object.")
SUPPORT_EXCEPTION_CLASS(FormatException, Exception, "System.FormatException",
                        "One of the identified items was in an invalid format.")
SUPPORT_EXCEPTION_CLASS(OverflowException, Exception, "System.OverflowException",
                        "Arithmetic operation resulted in an overflow.")
SUPPORT_EXCEPTION_CLASS(TimeoutException, Exception, "System.TimeoutException", "The operation has timed out.")
SUPPORT_EXCEPTION_CLASS(OperationCanceledException, Exception, "System.OperationCanceledException",
                        "The operation was canceled.")
SUPPORT_EXCEPTION_CLASS(MissingReferenceException, Exception, "Engine.MissingReferenceException",
                        "The object has been destroyed but you are still trying to access it.")

#undef SUPPORT_EXCEPTION_CLASS

class ArgumentException : public Exception {
 public:
  ArgumentException() : ArgumentException("Value does not fall within the expected range.") {}
  // The message comes first here, while the two derived classes below take the parameter name
  // first. A single string is thus the message for ArgumentException but the name for
  // ArgumentOutOfRangeException and ArgumentNullException.
  explicit ArgumentException(std::string message, std::string paramName = {}, ExceptionRef inner = {})
      : Exception(std::move(message), std::move(inner)), paramName_(std::move(paramName)) {}
  const std::string& ParamName() const { return paramName_; }
  std::string_view GetType() const override { return "System.ArgumentException"; }

 protected:
  std::string MessageText() const override;

 private:
  // Empty means that no parameter was named, and MessageText then adds no suffix.
  std::string paramName_;
};

class ArgumentOutOfRangeException : public ArgumentException {
 public:
  ArgumentOutOfRangeException()
      : ArgumentException("Specified argument was out of the range of valid values.") {}
  // An empty message counts as not given. With only "index" passed, the text form ends in
  // "Specified argument was out of the range of valid values. (Parameter 'index')".
  explicit ArgumentOutOfRangeException(std::string paramName, std::string message = {})
      : ArgumentException(message.empty() ? "Specified argument was out of the range of valid values." : message,
                          std::move(paramName)) {}
  std::string_view GetType() const override { return "System.ArgumentOutOfRangeException"; }
};

class ArgumentNullException : public ArgumentException {
 public:
  ArgumentNullException() : ArgumentException("Value cannot be null.") {}
  // Follows the same rule: "key" alone gives "Value cannot be null. (Parameter 'key')". Neither of
  // these two classes accepts an inner exception.
  explicit ArgumentNullException(std::string paramName, std::string message = {})
      : ArgumentException(message.empty() ? "Value cannot be null." : message, std::move(paramName)) {}
  std::string_view GetType() const override { return "System.ArgumentNullException"; }
};

// Raised by a match over a closed enumeration that meets a value outside its members.
class ExhaustiveMatchException : public InvalidOperationException {
 public:
  // Takes the value already rendered as text and copies it into the message, so the view need not
  // outlive the call. "7" ends the message with "Unmatched value was 7."
  explicit ExhaustiveMatchException(std::string_view unmatchedValue);
  // The reported name differs from the C++ class name, so searches in logs must use this one.
  std::string_view GetType() const override { return "System.Runtime.CompilerServices.SwitchExpressionException"; }
};

// Throws NullReferenceException when p is empty; returns p for chaining.
template <class P>
const P& NotNull(const P& p) {
  // Works for any P with a boolean test. The caller's own reference comes back, so NotNull(p)->f()
  // makes no copy, but a temporary argument must not be kept beyond the full expression.
  if (!p) throw NullReferenceException();
  return p;
}

// Throws ArgumentOutOfRangeException unless 0 <= index < count.
void CheckIndex(int64_t index, int64_t count, std::string_view paramName = "index");

}  // namespace Support
