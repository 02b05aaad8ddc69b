#pragma once
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Contain.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/PointerEventData.hpp"

namespace Engine::ExecuteEvents {

// The handlers of the kind on the object: enabled behaviours of an active object, not being
// destroyed, in component order.
template <class Handler>
std::vector<Handler*> HandlersOn(const GameObject* target) {
  std::vector<Handler*> found;
  if (!target || !target->alive() || !target->activeInHierarchy() || target->isPendingDestroy()) return found;
  for (Behaviour* b : target->GetComponents<Behaviour>())
    if (auto* h = dynamic_cast<Handler*>(b); h && b->isActiveAndEnabled() && !b->isPendingDestroy()) found.push_back(h);
  return found;
}

// Calls every handler of the kind on the target; false when it has none.
template <class Handler>
bool Execute(GameObject* target, PointerEventData& data, void (Handler::*fn)(PointerEventData&)) {
  auto handlers = HandlersOn<Handler>(target);
  for (Handler* h : handlers) Contain(dynamic_cast<Object*>(h), [&] { (h->*fn)(data); });
  return !handlers.empty();
}

// The object itself or its nearest ancestor with a handler of the kind; null when none has one.
template <class Handler>
GameObject* GetEventHandler(GameObject* root) {
  for (GameObject* g = root; g; g = g->transform()->parent() ? g->transform()->parent()->gameObject() : nullptr)
    if (!HandlersOn<Handler>(g).empty()) return g;
  return nullptr;
}

// Executes on the first object up the tree that handles the kind; returns it, or null.
template <class Handler>
GameObject* ExecuteHierarchy(GameObject* root, PointerEventData& data, void (Handler::*fn)(PointerEventData&)) {
  GameObject* handler = GetEventHandler<Handler>(root);
  if (handler) Execute(handler, data, fn);
  return handler;
}

}  // namespace Engine::ExecuteEvents
