/*
 * Projects a world point through the camera and keeps two components; with a null camera, (3, 4,
 * 9) gives (3, 4).
 */
#include "engine/cameras/RectTransformUtility.hpp"

#include "engine/cameras/Camera.hpp"

namespace Engine::RectTransformUtility {

Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world) {
  if (!camera) return {world.x, world.y};
  return Vector2(camera->WorldToScreenPoint(world));
}

}  // namespace Engine::RectTransformUtility
