#pragma once
#include "engine/cameras/RectTransformUtility.hpp"
#include "engine/maths/Vector2.hpp"
#include "engine/maths/Vector3.hpp"

namespace Engine {
class Camera;
class RectTransform;
}  // namespace Engine

// The rect-transform functions. The screen point's ray comes from the camera, or, without one (an
// overlay canvas), runs along +z through the pixel.
namespace Engine::RectTransformUtility {

// Where the screen point's ray meets the rect's plane, in world space; false (and zero) when the ray
// runs parallel to it or the plane lies behind.
bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                        Vector3& world);
// The same point in the rect's local space (xy).
bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2& local);
// Whether that point lies inside the rect (edges included).
bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint, const Camera* camera);

}  // namespace Engine::RectTransformUtility
