#pragma once
#include <functional>
#include <initializer_list>
#include <memory>
#include <ranges>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Reactive/ISubscription.hpp"

namespace Fablet::core::reactive::SubscriptionExts {

namespace detail {
std::shared_ptr<ISubscription> JoinEnum(std::shared_ptr<ISubscription> sub,
                                        std::vector<std::shared_ptr<ISubscription>> others);
std::shared_ptr<ISubscription> JoinSubscriptions(std::vector<std::shared_ptr<ISubscription>> subscriptions);

template <class R>
std::vector<std::shared_ptr<ISubscription>> ToVector(R&& subscriptions) {
  std::vector<std::shared_ptr<ISubscription>> copy;
  for (auto&& subscription : subscriptions) copy.emplace_back(subscription);
  return copy;
}
}  // namespace detail

// Ending the result ends sub (when still held), then runs action; it answers what sub answered.
std::shared_ptr<ISubscription> AndThen(std::shared_ptr<ISubscription> sub, std::function<void()> action);

// Ending the result ends sub1, then sub2; true when either was still subscribed.
std::shared_ptr<ISubscription> Join(std::shared_ptr<ISubscription> sub1, std::shared_ptr<ISubscription> sub2);
std::shared_ptr<ISubscription> Join(std::shared_ptr<ISubscription> sub,
                                    std::initializer_list<std::shared_ptr<ISubscription>> other);

// sub followed by others, copied once.
template <std::ranges::input_range R>
std::shared_ptr<ISubscription> JoinEnum(std::shared_ptr<ISubscription> sub, R&& others) {
  return detail::JoinEnum(std::move(sub), detail::ToVector(std::forward<R>(others)));
}

// The subscriptions copied once; none gives Subscription::Empty.
template <std::ranges::input_range R>
std::shared_ptr<ISubscription> JoinSubscriptions(R&& subscriptions) {
  return detail::JoinSubscriptions(detail::ToVector(std::forward<R>(subscriptions)));
}

}  // namespace Fablet::core::reactive::SubscriptionExts
