/*
 * Provides a stream without events, usable where a stream is required but nothing will ever
 * happen. It holds no subscriber state, so a single shared instance serves each event type.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <tuple>

#include "External/Services/Utils/Runtime/Functional/Reactive/IRxObservable2.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/Subscription.hpp"

namespace Fablet::core::reactive {

// The stream that never emits. Subscribing hands out Subscription::Empty and tracks nothing.
template <class A>
class EmptyObservable final : public IRxObservable2<A> {
 public:
  static constexpr std::string_view typeNamespace = "Fablet.core.reactive", typeName = "EmptyObservable";
  using typeArguments = std::tuple<A>;
  static const std::shared_ptr<EmptyObservable> Instance;

  void Subscribe_UseExtensionMethodInstead(const std::shared_ptr<ITracker>&, std::function<void(const A&)>,
                                           std::shared_ptr<ISubscription>& subscription) override {
    // The callback is discarded and the tracker is not even read, as there is nothing to end
    // later.
    subscription = Subscription::Empty;
  }
  int32_t subscriberCount() const override { return 0; }
  Quillon::Services::Functional::Option<SubscribeToSource<A>> maybeSubscribeToSource() const override {
    return Quillon::Services::Functional::None::_;
  }
};

// Its initialization has no fixed order relative to other static objects, so an initializer
// elsewhere must not rely on it being set.
template <class A>
inline const std::shared_ptr<EmptyObservable<A>> EmptyObservable<A>::Instance = std::make_shared<EmptyObservable<A>>();

}  // namespace Fablet::core::reactive
