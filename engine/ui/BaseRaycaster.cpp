/*
 * Keeps a list of the enabled raycasters per engine context, in the order they were enabled, and
 * defines how their hits are sorted.
 */
#include "engine/ui/BaseRaycaster.hpp"

#include <algorithm>

#include "engine/context/PerEngine.hpp"

namespace Engine {

namespace {
PerEngine<std::vector<BaseRaycaster*>> raycasters;
}  // namespace

// True when a goes before b. Depth and index are compared only within one raycaster; between two,
// the instance id settles a tie.
bool BaseRaycaster::Compare(const RaycastResult& a, const RaycastResult& b) {
  if (a.module != b.module) {
    int32_t pa = a.module->sortOrderPriority(), pb = b.module->sortOrderPriority();
    if (pa != pb) return pa < pb;
  }
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
  if (a.module == b.module && a.depth != b.depth) return a.depth > b.depth;
  if (a.distance != b.distance) return a.distance < b.distance;
  if (a.module != b.module) return a.module->instanceId() < b.module->instanceId();
  return a.index < b.index;
}

const std::vector<BaseRaycaster*>& BaseRaycaster::all() { return raycasters.Get(); }

void BaseRaycaster::OnEnable() {
  auto& list = raycasters.Get();
  if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void BaseRaycaster::OnDisable() { std::erase(raycasters.Get(), this); }

}  // namespace Engine
