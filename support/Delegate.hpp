#pragma once
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "support/Equality.hpp"
#include "support/Exceptions.hpp"

namespace Support {

// A callback with identity: a copyable handle to one shared callable. Copies compare equal; two
// delegates made separately never do. Code that removes a callback keeps the Delegate it added.
template <class Sig>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
 public:
  using Plain = R (*)(Args...);

  Delegate() = default;
  Delegate(std::nullptr_t) {}  // NOLINT: the null delegate
  template <class F>
    requires(!std::same_as<std::decay_t<F>, Delegate> && !std::same_as<std::decay_t<F>, std::nullptr_t> &&
             std::is_invocable_r_v<R, std::decay_t<F>&, Args...>)
  Delegate(F&& f)  // NOLINT: a callable converts implicitly, as a method group does
      : plain_(PlainOf(f)), fn_(std::make_shared<const std::function<R(Args...)>>(std::forward<F>(f))) {}

  R operator()(Args... args) const {
    if (!fn_) throw NullReferenceException();
    if (plain_) return plain_(std::forward<Args>(args)...);
    return (*fn_)(std::forward<Args>(args)...);
  }
  explicit operator bool() const { return static_cast<bool>(fn_); }
  // The plain function the delegate was made from (a function or a lambda without captures), else
  // null; calling it is calling the delegate. Callers that call often may keep it.
  Plain plain() const { return plain_; }

  bool Equals(const Delegate& other) const { return fn_ == other.fn_; }
  friend bool operator==(const Delegate& a, const Delegate& b) { return a.Equals(b); }
  int32_t GetHashCode() const { return IdentityHash(fn_.get()); }

 private:
  // A plain function (or a lambda without captures) is also kept as a pointer, so that a call skips
  // the shared function object; the shared object still gives the delegate its identity.
  template <class F>
  static Plain PlainOf(const F& f) {
    if constexpr (std::is_convertible_v<F, Plain>) return static_cast<Plain>(f);
    else return nullptr;
  }

  Plain plain_ = nullptr;
  std::shared_ptr<const std::function<R(Args...)>> fn_;
};

}  // namespace Support
