/*
 * Lets a constant stand wherever a reactive value is expected. The void specialization holds the
 * factory, which deduces the value type and allocates the wrapper; the wrapper answers every query
 * from its const field or with a constant. Since nothing can change after construction, the
 * subscribing methods ignore the tracker and keep no handler: a handler runs during the
 * subscribing call or not at all.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IRxVal.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/Subscription.hpp"
#include "support/Format.hpp"

namespace Fablet::core::reactive {

// The default argument lets the factory be reached as RxValStatic<>::A(x).
template <class A = void>
class RxValStatic;

// The static class `RxValStatic`.
template <>
struct RxValStatic<void> {
  template <class T>
  static std::shared_ptr<RxValStatic<std::decay_t<T>>> A(T&& a) {
    // Decay picks the stored type: an int variable gives RxValStatic<int>, the literal "abc" gives
    // RxValStatic<const char*>.
    return std::make_shared<RxValStatic<std::decay_t<T>>>(std::forward<T>(a));
  }
};

// A reactive value that never changes: version 0 and no subscribers for ever. It keeps no subscriber
// list: subscribing calls the subscriber once and hands out Subscription::Empty; no tracker is touched.
template <class A>
class RxValStatic final : public IRxVal<A> {
 public:
  static constexpr std::string_view typeNamespace = "Fablet.core.reactive", typeName = "RxValStatic";
  using typeArguments = std::tuple<A>;

  explicit RxValStatic(A value) : value_(std::move(value)) {}

  A value() const override { return value_; }
  RxVersion version() const override { return RxVersion(); }
  int32_t subscriberCount() const override { return 0; }
  Quillon::Services::Functional::Option<SubscribeToSource<A>> maybeSubscribeToSource() const override {
    return Quillon::Services::Functional::None::_;
  }

  void Subscribe_UseExtensionMethodInstead(const std::shared_ptr<ITracker>&, std::function<void(const A&)> onEvent,
                                           std::shared_ptr<ISubscription>& subscription) override {
    // Set before onEvent runs, so a handler that looks at the caller's subscription variable finds
    // a handle there and not the old content.
    subscription = Subscription::Empty;
    onEvent(value_);
  }
  std::shared_ptr<ISubscription> SubscribeWithoutEmit(const std::shared_ptr<ITracker>&,
                                                      std::function<void(const A&)>) override {
    return Subscription::Empty;
  }

  // "RxValStatic(3)"
  std::string ToString() const override { return Support::Format("{0}({1})", "RxValStatic", value_); }

 private:
  const A value_;
};

}  // namespace Fablet::core::reactive
