/*
 * Treats two named subscriptions and a list of further ones as a single handle; null entries are
 * skipped. Unsubscribe empties the members before it calls out, so after a success the handle
 * holds nothing and a repeated call answers false.
 */
#include "External/Services/Utils/Runtime/Functional/Reactive/JoinedSubscription.hpp"

#include <algorithm>
#include <utility>

namespace Fablet::core::reactive {

JoinedSubscription::JoinedSubscription(std::shared_ptr<ISubscription> backing1, std::shared_ptr<ISubscription> backing2,
                                       std::vector<std::shared_ptr<ISubscription>> backingOthers)
    : _backing1(std::move(backing1)), _backing2(std::move(backing2)), _backingOthers(std::move(backingOthers)) {}

bool JoinedSubscription::isSubscribed() const {
  if (_backing1 && _backing1->isSubscribed()) return true;
  if (_backing2 && _backing2->isSubscribed()) return true;
  return std::any_of(_backingOthers.begin(), _backingOthers.end(),
                     [](const std::shared_ptr<ISubscription>& s) { return s && s->isSubscribed(); });
}

bool JoinedSubscription::Unsubscribe() {
  // Taken out first, so that an Unsubscribe they cause finds nothing; a failure puts them back.
  auto self = weak_from_this().lock();
  auto backing1 = std::move(_backing1);
  auto backing2 = std::move(_backing2);
  auto others = std::move(_backingOthers);
  _backing1 = nullptr;
  _backing2 = nullptr;
  // A moved-from vector has no guaranteed content, so it is emptied explicitly.
  _backingOthers.clear();
  try {
    // Answers of false, true, false give true. The |= evaluates every call, where || would skip
    // those after the first true.
    bool any = false;
    if (backing1) any |= backing1->Unsubscribe();
    if (backing2) any |= backing2->Unsubscribe();
    for (const auto& other : others)
      if (other) any |= other->Unsubscribe();
    return any;
  } catch (...) {
    // Parts that had already ended are put back too; a retry calls them again.
    _backing1 = std::move(backing1);
    _backing2 = std::move(backing2);
    _backingOthers = std::move(others);
    throw;
  }
}

void JoinedSubscription::Dispose() { Unsubscribe(); }

}  // namespace Fablet::core::reactive
