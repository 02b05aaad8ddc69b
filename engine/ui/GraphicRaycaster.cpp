/*
 * Finds the graphics of one canvas under a pointer. Raycast checks the canvas and starts Visit,
 * which walks the object tree in drawing order, numbers the graphics and appends a hit for those
 * that pass its filters; Raycast then reverses the new hits. The member vectors are scratch space
 * shared by the whole walk, so a list must be finished with before a nested call refills it.
 */
#include "engine/ui/GraphicRaycaster.hpp"

#include <algorithm>
#include <vector>

#include "engine/cameras/Camera.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/RectTransformUtility.hpp"

namespace Engine {

Canvas* GraphicRaycaster::canvas() const { return GetComponent<Canvas>(); }

Camera* GraphicRaycaster::eventCamera() const {
  Canvas* own = canvas();
  return own ? own->eventCamera() : nullptr;
}

// Climbs from the object to the raycaster's own object and stops at the first mask that rejects
// the point.
bool GraphicRaycaster::Clipped(const GameObject& object, Vector2 point, const Camera* camera) {
  for (Transform* t = object.transform(); t; t = t->parent()) {
    t->gameObject()->GetComponents<Mask>(masks_);
    for (Mask* mask : masks_)
      if (!mask->IsRaycastLocationValid(point, camera)) return true;
    t->gameObject()->GetComponents<RectMask2D>(rectMasks_);
    for (RectMask2D* mask : rectMasks_)
      if (!mask->IsRaycastLocationValid(point, camera)) return true;
    // Tested after the masks, so those on the canvas's own object still clip.
    if (t->gameObject() == gameObject()) break;
  }
  return false;
}

// An overlay canvas gives 0; other modes, and a missing canvas, give 1.
int32_t GraphicRaycaster::sortOrderPriority() const {
  Canvas* own = canvas();
  return own && own->effectiveMode() == RenderMode::ScreenSpaceOverlay ? 0 : 1;
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
  Canvas* own = canvas();
  if (!own || !own->isActiveAndEnabled()) return;
  Camera* camera = own->eventCamera();
  // Results may already hold hits from elsewhere, and only those from here on are reversed. With
  // two present and new hits at depths 0, 1 and 2, the list ends as the old two, then 2, 1, 0.
  const size_t firstHit = results.size();
  int32_t depth = -1;
  Visit(*gameObject(), *own, camera, eventData.position, depth, results);
  // The walk numbers graphics in drawing order, so the latest drawn comes first once reversed.
  std::reverse(results.begin() + static_cast<std::ptrdiff_t>(firstHit), results.end());
}

// Pre-order over the active objects (an inactive one's subtree is inactive too, and holds nothing
// to number), numbering every graphic met.
void GraphicRaycaster::Visit(const GameObject& g, Canvas& own, Camera* camera, Vector2 point, int32_t& depth,
                             std::vector<RaycastResult>& results) {
  if (!g.activeInHierarchy()) return;
  g.GetComponents<Graphic>(graphics_);
  for (Graphic* graphic : graphics_) {
    // Counted before any filter, so turning off a raycast target does not renumber the graphics
    // after it.
    ++depth;
    if (!graphic->raycastTarget() || !graphic->isActiveAndEnabled() || graphic->isPendingDestroy()) continue;
    // The cheap rect test first; the walks up the tree only for graphics under the pointer.
    RectTransform* rect = graphic->rectTransform();
    if (!rect || !RectTransformUtility::RectangleContainsScreenPoint(rect, point, camera)) continue;
    // A graphic below a nested canvas belongs to that canvas: it uses up a number here but gives
    // no hit.
    if (graphic->canvas() != &own) continue;
    if (!graphic->Raycast(point, camera) || !CanvasGroup::EffectOn(g).blocksRaycasts) continue;
    if (Clipped(g, point, camera)) continue;
    RaycastResult hit;
    hit.gameObject = const_cast<GameObject*>(&g);
    hit.module = this;
    hit.depth = depth;
    hit.sortingOrder = own.sortingOrder();
    hit.screenPosition = point;
    // Fills worldPosition, which the distance below reads. Without a camera the distance keeps its
    // default.
    RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, point, camera, hit.worldPosition);
    if (camera) hit.distance = Vector3::Distance(camera->transform()->position(), hit.worldPosition);
    results.push_back(hit);
  }
  // Children wait until the loop is over because the recursive calls refill graphics_, which the
  // loop is walking.
  const Transform* transform = g.transform();
  for (int32_t i = 0; i < transform->childCount(); ++i)
    Visit(*transform->GetChild(i)->gameObject(), own, camera, point, depth, results);
}

}  // namespace Engine
