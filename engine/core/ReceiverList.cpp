#include "engine/core/ReceiverList.hpp"

#include <algorithm>

#include "engine/core/Behaviour.hpp"

namespace Engine {

bool ReceiverOrder(const Behaviour* a, const Behaviour* b) {
  if (a->executionOrder() != b->executionOrder()) return a->executionOrder() < b->executionOrder();
  return a->instanceId() < b->instanceId();
}

void ReceiverList::Add(Behaviour* behaviour) {
  auto at = std::upper_bound(items_.begin(), items_.end(), behaviour, ReceiverOrder);
  items_.insert(at, behaviour);
}

void ReceiverList::Remove(Behaviour* behaviour) {
  auto at = std::lower_bound(items_.begin(), items_.end(), behaviour, ReceiverOrder);
  if (at != items_.end() && *at == behaviour) items_.erase(at);
}

}  // namespace Engine
