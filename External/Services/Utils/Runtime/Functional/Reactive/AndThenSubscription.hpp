#pragma once
#include <functional>
#include <memory>

#include "External/Services/Utils/Runtime/Functional/Reactive/ISubscription.hpp"

namespace Fablet::core::reactive {

// A subscription followed by an action: ending it ends the backing subscription, then runs the
// action. Made by SubscriptionExts::AndThen.
class AndThenSubscription final : public ISubscription, public std::enable_shared_from_this<AndThenSubscription> {
 public:
  AndThenSubscription(std::shared_ptr<ISubscription> backing, std::function<void()> action);

  bool isSubscribed() const override;
  // Answers what the backing subscription answered; the action runs even when that was false.
  bool Unsubscribe() override;
  void Dispose() override;

 private:
  std::shared_ptr<ISubscription> _backing;
  std::function<void()> _action;
};

}  // namespace Fablet::core::reactive
