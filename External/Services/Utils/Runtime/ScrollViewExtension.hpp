#pragma once
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"

namespace Exts {

// A scroll view nested in another draggable area: a drag that runs mostly along an axis this view
// does not scroll goes to the drag handlers of its parents instead, from start to end, and the view
// stays still. A movement with |dx| = |dy| stays with the view.
class ScrollViewExtension : public Engine::ScrollRect {
 public:
  static constexpr std::string_view typeNamespace = "Exts", typeName = "ScrollViewExtension";

  // The current drag belongs to the parents; set at drag start, cleared at drag end.
  bool routeToParent = false;

  // Calls the callback for every component of kind T on each parent, from the direct parent up to
  // the root, in component order. Lists are taken before the calls, so a handler that destroys
  // objects does not break the walk; destroyed objects and components are skipped.
  template <class T>
  void InvokeEventInParent(const std::function<void(T&)>& callback) const;

  void OnInitializePotentialDrag(Engine::PointerEventData& eventData) override;
  void OnBeginDrag(Engine::PointerEventData& eventData) override;
  void OnDrag(Engine::PointerEventData& eventData) override;
  void OnEndDrag(Engine::PointerEventData& eventData) override;

 private:
  // The parents, nearest first.
  std::vector<Engine::Handle<Engine::GameObject>> Parents() const;
};

template <class T>
void ScrollViewExtension::InvokeEventInParent(const std::function<void(T&)>& callback) const {
  if (!callback) return;
  for (const Engine::Handle<Engine::GameObject>& parent : Parents()) {
    if (!parent) continue;
    std::vector<std::pair<T*, Engine::Handle<Engine::Component>>> handlers;
    for (T* handler : parent->GetComponents<T>())
      handlers.emplace_back(handler, dynamic_cast<Engine::Component*>(handler));
    for (const auto& [handler, life] : handlers)
      if (life) callback(*handler);
  }
}

}  // namespace Exts
