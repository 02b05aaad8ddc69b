#pragma once
#include <functional>
#include <memory>

#include "External/Services/Utils/Runtime/Functional/Reactive/ISubscription.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ITracker.hpp"

namespace Fablet::core::reactive {

// A subscription followed by an action: ending it ends the backing subscription, then runs the
// action. Made by SubscriptionExts::AndThen.
class AndThenSubscription final : public ISubscription, public std::enable_shared_from_this<AndThenSubscription> {
 public:
  AndThenSubscription(std::shared_ptr<ISubscription> backing, std::function<void()> action);
  // Added: backing followed by removing the result itself from tracker, which holds it weakly.
  static std::shared_ptr<AndThenSubscription> UntrackingFrom(std::shared_ptr<ISubscription> backing,
                                                             const std::shared_ptr<ITracker>& tracker);

  bool isSubscribed() const override;
  // Answers what the backing subscription answered; the action runs even when that was false.
  bool Unsubscribe() override;
  void Dispose() override;

 private:
  std::shared_ptr<ISubscription> _backing;
  std::function<void()> _action;
};

}  // namespace Fablet::core::reactive
