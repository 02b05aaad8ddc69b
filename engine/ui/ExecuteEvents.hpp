#pragma once
#include <cstddef>
#include <deque>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Contain.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/PointerEventData.hpp"

namespace Engine::ExecuteEvents {

// A list of behaviours lent for one dispatch: per thread and nesting depth (a handler may dispatch
// again while its list is walked), kept with its room, so a warm dispatch allocates nothing.
class ScratchBehaviours {
 public:
  ScratchBehaviours() : list_(Acquire()) {}
  ~ScratchBehaviours() {
    list_.clear();
    --Depth();
  }
  ScratchBehaviours(const ScratchBehaviours&) = delete;
  ScratchBehaviours& operator=(const ScratchBehaviours&) = delete;
  std::vector<Behaviour*>& list() { return list_; }

 private:
  static std::size_t& Depth() {
    thread_local std::size_t depth = 0;
    return depth;
  }
  static std::vector<Behaviour*>& Acquire() {
    thread_local std::deque<std::vector<Behaviour*>> lists;  // a deque: lent lists stay in place
    if (Depth() == lists.size()) lists.emplace_back();
    return lists[Depth()++];
  }
  std::vector<Behaviour*>& list_;
};

// Fills `found` with the behaviours on the object that handle the kind: enabled behaviours of an
// active object, not being destroyed, in component order.
template <class Handler>
void CollectHandlers(const GameObject* target, std::vector<Behaviour*>& found) {
  found.clear();
  if (!target || !target->alive() || !target->activeInHierarchy() || target->isPendingDestroy()) return;
  target->GetComponents<Behaviour>(found);
  std::erase_if(found, [](Behaviour* b) { return !dynamic_cast<Handler*>(b) || !b->isActiveAndEnabled() || b->isPendingDestroy(); });
}

// Calls every handler of the kind on the target; false when it has none.
template <class Handler>
bool Execute(GameObject* target, PointerEventData& data, void (Handler::*fn)(PointerEventData&)) {
  ScratchBehaviours handlers;
  CollectHandlers<Handler>(target, handlers.list());
  for (Behaviour* b : handlers.list()) Contain(b, [&] { (dynamic_cast<Handler*>(b)->*fn)(data); });
  return !handlers.list().empty();
}

// The object itself or its nearest ancestor with a handler of the kind; null when none has one.
template <class Handler>
GameObject* GetEventHandler(GameObject* root) {
  ScratchBehaviours handlers;
  for (GameObject* g = root; g; g = g->transform()->parent() ? g->transform()->parent()->gameObject() : nullptr) {
    CollectHandlers<Handler>(g, handlers.list());
    if (!handlers.list().empty()) return g;
  }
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
