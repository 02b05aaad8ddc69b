#include "External/Services/Utils/Runtime/Functional/Reactive/AndThenSubscription.hpp"

#include <utility>

namespace Fablet::core::reactive {

AndThenSubscription::AndThenSubscription(std::shared_ptr<ISubscription> backing, std::function<void()> action)
    : _backing(std::move(backing)), _action(std::move(action)) {}

bool AndThenSubscription::isSubscribed() const { return _backing && _backing->isSubscribed(); }

bool AndThenSubscription::Unsubscribe() {
  // The action commonly removes this handle from its tracker, which may hold the last reference to it.
  // Both are taken out first, so that an Unsubscribe they cause finds nothing to run; a failure puts
  // them back.
  auto self = weak_from_this().lock();
  auto backing = std::move(_backing);
  auto action = std::move(_action);
  _backing = nullptr;
  _action = nullptr;
  try {
    bool result = backing && backing->Unsubscribe();
    if (action) action();
    return result;
  } catch (...) {
    _backing = std::move(backing);
    _action = std::move(action);
    throw;
  }
}

void AndThenSubscription::Dispose() { Unsubscribe(); }

}  // namespace Fablet::core::reactive
