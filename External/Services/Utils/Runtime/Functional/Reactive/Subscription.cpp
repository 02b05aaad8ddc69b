#include "External/Services/Utils/Runtime/Functional/Reactive/Subscription.hpp"

#include <utility>

namespace Fablet::core::reactive {

Subscription::Subscription(std::function<void()> onUnsubscribe) : _onUnsubscribe(std::move(onUnsubscribe)) {}

bool Subscription::isSubscribed() const { return static_cast<bool>(_onUnsubscribe); }

bool Subscription::Unsubscribe() {
  if (!_onUnsubscribe) return false;
  // The action may drop the last outside reference to this handle, and it runs from a local so that
  // an Unsubscribe it causes itself finds nothing to run again.
  auto self = weak_from_this().lock();
  auto action = std::move(_onUnsubscribe);
  _onUnsubscribe = nullptr;
  try {
    action();
  } catch (...) {
    _onUnsubscribe = std::move(action);
    throw;
  }
  return true;
}

void Subscription::Dispose() { Unsubscribe(); }

}  // namespace Fablet::core::reactive
