#pragma once
#include "engine/maths/Vector2.hpp"
#include "engine/maths/Vector3.hpp"

// Screen-space helpers for UI placement. The functions on rect transforms join this namespace from
// the UI toolkit.
namespace Engine {
class Camera;
}

namespace Engine::RectTransformUtility {

// The screen point of a world point through the camera; without a camera (an overlay canvas) the
// world x and y are already screen pixels.
Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);

}  // namespace Engine::RectTransformUtility
