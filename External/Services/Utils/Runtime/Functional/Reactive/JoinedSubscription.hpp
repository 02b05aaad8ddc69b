#pragma once
#include <memory>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Reactive/ISubscription.hpp"

namespace Fablet::core::reactive {

// Several subscriptions ended as one. Made by SubscriptionExts::Join, JoinEnum and JoinSubscriptions.
class JoinedSubscription final : public ISubscription, public std::enable_shared_from_this<JoinedSubscription> {
 public:
  JoinedSubscription(std::shared_ptr<ISubscription> backing1, std::shared_ptr<ISubscription> backing2,
                     std::vector<std::shared_ptr<ISubscription>> backingOthers);

  // True while any of them is subscribed.
  bool isSubscribed() const override;
  // Ends every one of them in order; true when any of them was still subscribed.
  bool Unsubscribe() override;
  void Dispose() override;

 private:
  std::shared_ptr<ISubscription> _backing1;
  std::shared_ptr<ISubscription> _backing2;
  std::vector<std::shared_ptr<ISubscription>> _backingOthers;
};

}  // namespace Fablet::core::reactive
