#pragma once
#include <cstdint>
#include <exception>
#include <string>
#include <utility>

namespace Support {

// A reference to one exception object: null, or the thrown object itself. Copies refer to the same
// object, so equality is identity and Throw() rethrows exactly that object.
class ExceptionRef {
 public:
  ExceptionRef() = default;
  ExceptionRef(std::nullptr_t) {}  // NOLINT: null converts implicitly, as a reference does
  static ExceptionRef FromPtr(std::exception_ptr ptr);
  // Inside a catch block: the exception being handled.
  static ExceptionRef Current() { return FromPtr(std::current_exception()); }
  template <class E, class... Args>
  static ExceptionRef Make(Args&&... args) {
    return FromPtr(std::make_exception_ptr(E(std::forward<Args>(args)...)));
  }

  const std::exception* get() const { return view_; }
  template <class E>
  const E* As() const { return dynamic_cast<const E*>(view_); }
  const std::exception_ptr& ptr() const { return ptr_; }
  explicit operator bool() const { return static_cast<bool>(ptr_); }
  [[noreturn]] void Throw() const;

  bool Equals(const ExceptionRef& other) const { return ptr_ == other.ptr_; }
  friend bool operator==(const ExceptionRef& a, const ExceptionRef& b) { return a.Equals(b); }
  int32_t GetHashCode() const;
  // "Full.TypeName: message", then " ---> " and the inner exception's text when there is one.
  std::string ToString() const;

 private:
  std::exception_ptr ptr_;
  const std::exception* view_ = nullptr;
};

}  // namespace Support
