/*
 * Builds combined subscription handles out of single ones. The joining functions all end in a
 * JoinedSubscription, which takes two single handles and a list; the overloads differ in which of
 * these they fill, leaving null or an empty list for the rest.
 */
#include "External/Services/Utils/Runtime/Functional/Reactive/SubscriptionExts.hpp"

#include <utility>

#include "External/Services/Utils/Runtime/Functional/Reactive/AndThenSubscription.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/JoinedSubscription.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/Subscription.hpp"

namespace Fablet::core::reactive::SubscriptionExts {

std::shared_ptr<ISubscription> AndThen(std::shared_ptr<ISubscription> sub, std::function<void()> action) {
  return std::make_shared<AndThenSubscription>(std::move(sub), std::move(action));
}

std::shared_ptr<ISubscription> Join(std::shared_ptr<ISubscription> sub1, std::shared_ptr<ISubscription> sub2) {
  return std::make_shared<JoinedSubscription>(std::move(sub1), std::move(sub2),
                                              std::vector<std::shared_ptr<ISubscription>>{});
}

std::shared_ptr<ISubscription> Join(std::shared_ptr<ISubscription> sub,
                                    std::initializer_list<std::shared_ptr<ISubscription>> other) {
  // The elements of an initializer list are const, so the handles are copied into the vector here;
  // later steps only move it.
  return detail::JoinEnum(std::move(sub), std::vector<std::shared_ptr<ISubscription>>(other));
}

namespace detail {

std::shared_ptr<ISubscription> JoinEnum(std::shared_ptr<ISubscription> sub,
                                        std::vector<std::shared_ptr<ISubscription>> others) {
  // The second single place stays null, because everything after sub travels in the list.
  return std::make_shared<JoinedSubscription>(std::move(sub), nullptr, std::move(others));
}

std::shared_ptr<ISubscription> JoinSubscriptions(std::vector<std::shared_ptr<ISubscription>> subscriptions) {
  // With nothing to join, the shared Empty handle is returned and no object is allocated.
  if (subscriptions.empty()) return Subscription::Empty;
  return std::make_shared<JoinedSubscription>(nullptr, nullptr, std::move(subscriptions));
}

}  // namespace detail
}  // namespace Fablet::core::reactive::SubscriptionExts
