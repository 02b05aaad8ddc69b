/*
 * Sends a ray through a screen point, meets it with the plane of a rect and gives the hit in world
 * or local space. The functions build on each other: the containment test asks for the local
 * point, which asks for the world point, so a miss in the first step makes all of them return
 * false.
 */
#include "engine/ui/RectTransformUtility.hpp"

#include "engine/cameras/Camera.hpp"
#include "engine/maths/Plane.hpp"
#include "engine/maths/Ray.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Engine::RectTransformUtility {

namespace {
// Far enough in front of any overlay canvas.
constexpr float kOverlayRayStart = -100000.0f;

Ray ScreenRay(Vector2 screenPoint, const Camera* camera) {
  if (camera) return camera->ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0));
  // Without a camera, screen x and y serve directly as world x and y.
  return {Vector3(screenPoint.x, screenPoint.y, kOverlayRayStart), Vector3::forward};
}
}  // namespace

bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                        Vector3& world) {
  world = Vector3::zero;
  if (!rect) return false;
  Ray ray = ScreenRay(screenPoint, camera);
  // The normal turns with the rect, and the rect's position, where its pivot sits, fixes the plane
  // in space.
  Plane plane(rect->rotation() * Vector3::back, rect->position());
  float enter = 0;
  if (!plane.Raycast(ray, enter)) return false;
  world = ray.GetPoint(enter);
  return true;
}

bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2& local) {
  local = Vector2::zero;
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
  local = Vector2(rect->InverseTransformPoint(world));
  return true;
}

bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint, const Camera* camera) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
  Rect r = rect->rect();
  // Local space has its origin at the pivot, as rect() does, so rotation and scale need no care
  // here. With width 100 and pivot 0.5, x passes from −50 to 50.
  return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

}  // namespace Engine::RectTransformUtility
