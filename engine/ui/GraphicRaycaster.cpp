#include "engine/ui/GraphicRaycaster.hpp"

#include <algorithm>

#include "engine/cameras/Camera.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/RectTransformUtility.hpp"

namespace Engine {

namespace {

// A Mask or RectMask2D on the object or above it (within the canvas) leaves the point outside.
bool Clipped(const GameObject& object, const GameObject& canvasObject, Vector2 point, const Camera* camera) {
  for (Transform* t = object.transform(); t; t = t->parent()) {
    for (Mask* mask : t->gameObject()->GetComponents<Mask>())
      if (!mask->IsRaycastLocationValid(point, camera)) return true;
    for (RectMask2D* mask : t->gameObject()->GetComponents<RectMask2D>())
      if (!mask->IsRaycastLocationValid(point, camera)) return true;
    if (t->gameObject() == &canvasObject) break;
  }
  return false;
}

}  // namespace

Canvas* GraphicRaycaster::canvas() const { return GetComponent<Canvas>(); }

Camera* GraphicRaycaster::eventCamera() const {
  Canvas* own = canvas();
  return own ? own->eventCamera() : nullptr;
}

int32_t GraphicRaycaster::sortOrderPriority() const {
  Canvas* own = canvas();
  return own && own->effectiveMode() == RenderMode::ScreenSpaceOverlay ? 0 : 1;
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
  Canvas* own = canvas();
  if (!own || !own->isActiveAndEnabled()) return;
  Camera* camera = eventCamera();
  Vector2 point = eventData.position;
  std::vector<RaycastResult> hits;
  int32_t depth = -1;
  gameObject()->WalkPreOrder([&](const GameObject& g) {
    if (!g.activeInHierarchy()) return true;
    for (Graphic* graphic : g.GetComponents<Graphic>()) {
      ++depth;
      if (!graphic->raycastTarget() || !graphic->isActiveAndEnabled() || graphic->isPendingDestroy()) continue;
      // The cheap rect test first; the walks up the tree only for graphics under the pointer.
      RectTransform* rect = graphic->rectTransform();
      if (!rect || !RectTransformUtility::RectangleContainsScreenPoint(rect, point, camera)) continue;
      if (graphic->canvas() != own) continue;
      if (!graphic->Raycast(point, camera) || !CanvasGroup::EffectOn(g).blocksRaycasts) continue;
      if (Clipped(g, *gameObject(), point, camera)) continue;
      RaycastResult hit;
      hit.gameObject = const_cast<GameObject*>(&g);
      hit.module = this;
      hit.depth = depth;
      hit.sortingOrder = own->sortingOrder();
      hit.screenPosition = point;
      RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, point, camera, hit.worldPosition);
      if (camera) hit.distance = Vector3::Distance(camera->transform()->position(), hit.worldPosition);
      hits.push_back(hit);
    }
    return true;
  });
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
  results.insert(results.end(), hits.begin(), hits.end());
}

}  // namespace Engine
