/*
 * Sends each drag gesture either to this scroll view or to the handlers above it. OnBeginDrag
 * decides once and stores the choice in routeToParent; OnDrag and OnEndDrag only follow it, so a
 * gesture that changes direction midway keeps its receiver.
 */
#include "External/Services/Utils/Runtime/ScrollViewExtension.hpp"

#include <cmath>

#include "engine/core/Transform.hpp"

namespace Exts {

using Engine::PointerEventData;

std::vector<Engine::Handle<Engine::GameObject>> ScrollViewExtension::Parents() const {
  std::vector<Engine::Handle<Engine::GameObject>> parents;
  for (Engine::Transform* t = transform()->parent(); t; t = t->parent()) parents.emplace_back(t->gameObject());
  return parents;
}

void ScrollViewExtension::OnInitializePotentialDrag(PointerEventData& eventData) {
  // The direction is not known yet, so both the parents and this view prepare for a drag.
  InvokeEventInParent<Engine::IInitializePotentialDragHandler>(
      [&](Engine::IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(eventData); });
  ScrollRect::OnInitializePotentialDrag(eventData);
}

void ScrollViewExtension::OnBeginDrag(PointerEventData& eventData) {
  float dx = std::abs(eventData.delta.x), dy = std::abs(eventData.delta.y);
  // With only vertical scrolling on, a delta of (8, 3) goes to the parents and (3, 8) stays here.
  routeToParent = (!horizontal && dx > dy) || (!vertical && dx < dy);
  if (routeToParent) {
    InvokeEventInParent<Engine::IBeginDragHandler>([&](Engine::IBeginDragHandler& h) { h.OnBeginDrag(eventData); });
    return;
  }
  ScrollRect::OnBeginDrag(eventData);
}

void ScrollViewExtension::OnDrag(PointerEventData& eventData) {
  if (routeToParent)
    InvokeEventInParent<Engine::IDragHandler>([&](Engine::IDragHandler& h) { h.OnDrag(eventData); });
  else
    ScrollRect::OnDrag(eventData);
}

void ScrollViewExtension::OnEndDrag(PointerEventData& eventData) {
  if (routeToParent)
    InvokeEventInParent<Engine::IEndDragHandler>([&](Engine::IEndDragHandler& h) { h.OnEndDrag(eventData); });
  else
    ScrollRect::OnEndDrag(eventData);
  routeToParent = false;
}

}  // namespace Exts
