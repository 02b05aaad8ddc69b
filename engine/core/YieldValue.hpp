#pragma once
#include <any>
#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/core/IEnumerator.hpp"
#include "engine/core/YieldInstruction.hpp"
#include "support/TypeName.hpp"

namespace Engine {

// What a routine step yields: nothing (the next frame), one of the platform waits, a nested
// enumerator (custom waits and routines included), or any other value, which waits like nothing.
class YieldValue {
 public:
  // A value of no kind the runner knows; kept so that a system enumerator can report its type.
  struct Other {
    std::any value;
    std::string typeName;
  };

  YieldValue() = default;
  YieldValue(std::nullptr_t) {}  // NOLINT: `co_yield nullptr` waits one frame
  YieldValue(WaitForSeconds wait) : value_(wait) {}                  // NOLINT
  YieldValue(WaitForSecondsRealtime wait) : value_(wait) {}          // NOLINT
  YieldValue(WaitForFixedUpdate wait) : value_(wait) {}              // NOLINT
  YieldValue(WaitForEndOfFrame wait) : value_(wait) {}               // NOLINT
  template <class E>
    requires std::derived_from<E, IEnumerator>
  YieldValue(std::shared_ptr<E> enumerator) {  // NOLINT: an empty pointer is nothing
    if (enumerator) value_ = std::shared_ptr<IEnumerator>(std::move(enumerator));
  }
  // An enumerator given by value (a routine, a WaitUntil) moves into shared ownership.
  template <class E>
    requires std::derived_from<std::remove_cvref_t<E>, IEnumerator>
  YieldValue(E&& enumerator)  // NOLINT
      : value_(std::shared_ptr<IEnumerator>(std::make_shared<std::remove_cvref_t<E>>(std::forward<E>(enumerator)))) {}

  // Any value: the kinds above as themselves, everything else as Other.
  template <class T>
  static YieldValue From(T&& value) {
    if constexpr (std::is_constructible_v<YieldValue, T&&>) {
      return YieldValue(std::forward<T>(value));
    } else {
      using V = std::remove_cvref_t<T>;
      YieldValue result;
      result.value_ = Other{std::any(std::forward<T>(value)), Support::TypeName<V>::fullName()};
      return result;
    }
  }

  bool isNothing() const { return std::holds_alternative<std::monostate>(value_); }
  // One of the platform waits (WaitForSeconds, WaitForSecondsRealtime, WaitForFixedUpdate, WaitForEndOfFrame).
  bool isInstruction() const { return value_.index() >= 1 && value_.index() <= 4; }
  template <class W>
  const W* As() const {
    return std::get_if<W>(&value_);
  }
  // The nested enumerator, or null.
  std::shared_ptr<IEnumerator> enumerator() const {
    auto* e = std::get_if<std::shared_ptr<IEnumerator>>(&value_);
    return e ? *e : nullptr;
  }
  const Other* other() const { return std::get_if<Other>(&value_); }

 private:
  std::variant<std::monostate, WaitForSeconds, WaitForSecondsRealtime, WaitForFixedUpdate, WaitForEndOfFrame,
               std::shared_ptr<IEnumerator>, Other>
      value_;
};

}  // namespace Engine
