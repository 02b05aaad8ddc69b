/*
 * Turns the pointer position into a camera ray, hands it to the installed query and appends a
 * result for each usable hit, leaving entries already in the list alone.
 */
#include "engine/ui/Physics2DRaycaster.hpp"

#include "engine/cameras/Camera.hpp"
#include "engine/context/PerEngine.hpp"
#include "engine/core/GameObject.hpp"

namespace Engine {

namespace {
PerEngine<Physics2DRaycaster::Query> query;
}  // namespace

void Physics2DRaycaster::SetQuery(Query fn) { query.Get() = std::move(fn); }

Camera* Physics2DRaycaster::eventCamera() const { return GetComponent<Camera>(); }

void Physics2DRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
  Camera* camera = eventCamera();
  const Query& fn = query.Get();
  // Calling an empty std::function throws, so a missing query has to end here.
  if (!camera || !camera->isActiveAndEnabled() || !fn) return;
  Ray ray = camera->ScreenPointToRay(Vector3(eventData.position.x, eventData.position.y, 0));
  int32_t index = 0;
  // A layer must be in both masks; the default eventMask of −1 has every bit set, which leaves the
  // choice to the camera.
  for (const Hit& hit : fn(ray, eventMask & camera->cullingMask())) {
    if (!hit.gameObject || !hit.gameObject->activeInHierarchy() || hit.gameObject->isPendingDestroy()) continue;
    RaycastResult result;
    result.gameObject = hit.gameObject;
    result.module = this;
    result.distance = hit.distance;
    // Counts only the hits that are kept, so skipped ones leave no gaps.
    result.index = index++;
    result.screenPosition = eventData.position;
    result.worldPosition = hit.point;
    results.push_back(result);
  }
}

}  // namespace Engine
