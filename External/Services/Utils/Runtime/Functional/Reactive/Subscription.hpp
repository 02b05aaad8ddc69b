#pragma once
#include <functional>
#include <memory>

#include "External/Services/Utils/Runtime/Functional/Reactive/ISubscription.hpp"

namespace Fablet::core::reactive {

// A subscription ended by running one action. Subscribed while it holds the action.
class Subscription final : public ISubscription, public std::enable_shared_from_this<Subscription> {
 public:
  explicit Subscription(std::function<void()> onUnsubscribe);

  // Never subscribed: for operations that have nothing to end.
  static const std::shared_ptr<Subscription> Empty;

  bool isSubscribed() const override;
  // Runs the action and drops it; true the first time. A failing action reaches the caller and the
  // handle keeps it.
  bool Unsubscribe() override;
  void Dispose() override;

 private:
  std::function<void()> _onUnsubscribe;
};

inline const std::shared_ptr<Subscription> Subscription::Empty = std::make_shared<Subscription>(nullptr);

}  // namespace Fablet::core::reactive
