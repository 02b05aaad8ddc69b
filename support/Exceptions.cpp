/*
 * Implements how exceptions are captured, rethrown and turned into text, plus the common index
 * check. FromPtr looks up the std::exception view once, and the text and hash methods read that
 * stored view. The two ToString methods call each other to print a chain of inner exceptions.
 */
#include "support/Exceptions.hpp"

#include <cstdint>

namespace Support {

ExceptionRef ExceptionRef::FromPtr(std::exception_ptr ptr) {
  ExceptionRef ref;
  if (!ptr) return ref;
  ref.ptr_ = std::move(ptr);
  // Rethrowing an exception_ptr throws the stored object itself, so the view stays valid while ptr_ lives.
  try {
    std::rethrow_exception(ref.ptr_);
  } catch (const std::exception& e) {
    // Bound by reference, because a copy would be sliced and would end with the handler. An object
    // not derived from std::exception leaves view_ null while ptr_ is set, so the reference still
    // tests true.
    ref.view_ = &e;
  } catch (...) {
  }
  return ref;
}

void ExceptionRef::Throw() const {
  if (!ptr_) throw NullReferenceException();
  std::rethrow_exception(ptr_);
}

int32_t ExceptionRef::GetHashCode() const {
  if (!ptr_) return 0;
  // Objects without a std::exception view all hash to 0; Equals compares ptr_ and still separates
  // them.
  const void* identity = view_;
  auto bits = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(identity));
  return static_cast<int32_t>(static_cast<uint32_t>(bits) ^ static_cast<uint32_t>(bits >> 32));
}

std::string ExceptionRef::ToString() const {
  if (!ptr_) return {};
  // Tried first so that a virtual ToString prints the real type name and inner chain; other
  // std::exception types only offer what().
  if (auto* e = As<Exception>()) return e->ToString();
  if (view_) return std::string("System.Exception: ") + view_->what();
  return "System.Exception: Unknown exception";
}

std::string Exception::ToString() const {
  std::string text(GetType());
  text += ": ";
  text += MessageText();
  // Recurses through the chain, giving for example "System.FormatException: a --->
  // System.Exception: b".
  if (inner_) {
    text += " ---> ";
    text += inner_.ToString();
  }
  return text;
}

std::string ArgumentException::MessageText() const {
  // Message "Bad" with parameter "x" becomes "Bad (Parameter 'x')"; Message() itself stays "Bad".
  if (paramName_.empty()) return Message();
  return Message() + " (Parameter '" + paramName_ + "')";
}

ExhaustiveMatchException::ExhaustiveMatchException(std::string_view unmatchedValue)
    : InvalidOperationException("Non-exhaustive switch expression failed to match its input. Unmatched value was " +
                                std::string(unmatchedValue) + ".") {}

void CheckIndex(int64_t index, int64_t count, std::string_view paramName) {
  // Both values are signed, so a negative index is caught rather than wrapping to a large one. A
  // count of 0 rejects every index.
  if (index < 0 || index >= count)
    throw ArgumentOutOfRangeException(std::string(paramName),
                                      "Index was out of range. Must be non-negative and less than the size of the "
                                      "collection.");
}

}  // namespace Support
