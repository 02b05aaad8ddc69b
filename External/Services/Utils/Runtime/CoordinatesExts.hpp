#pragma once
#include "External/Services/Utils/Runtime/LocalPosition2D.hpp"
#include "External/Services/Utils/Runtime/LocalPosition3D.hpp"
#include "External/Services/Utils/Runtime/ScreenspacePosition.hpp"
#include "External/Services/Utils/Runtime/ViewportPosition.hpp"
#include "External/Services/Utils/Runtime/WorldPosition2D.hpp"
#include "External/Services/Utils/Runtime/WorldPosition3D.hpp"
#include "engine/core/Handle.hpp"

namespace Engine {
class Camera;
class RectTransform;
class Transform;
}  // namespace Engine

// Moves typed positions between spaces through a transform or a camera, and interpolates and steps
// them within one space. The `_unsafe` forms relabel the same numbers without converting. A missing
// transform, or a missing camera where one is required, throws MissingReferenceError. Main thread only.
namespace CoordinatesExts {

WorldPosition3D WorldPosition(const Engine::Handle<Engine::Transform>& transform);
LocalPosition3D LocalPosition(const Engine::Handle<Engine::Transform>& transform);
WorldPosition3D TransformPoint(const Engine::Handle<Engine::Transform>& transform, const LocalPosition3D& point);
// The point (x, y, 0).
WorldPosition3D TransformPoint(const Engine::Handle<Engine::Transform>& transform, const LocalPosition2D& point);
LocalPosition3D InverseTransformPoint(const Engine::Handle<Engine::Transform>& transform, const WorldPosition3D& point);
// The point (x, y, 0); the result keeps x and y.
LocalPosition2D InverseTransformPoint(const Engine::Handle<Engine::Transform>& transform, const WorldPosition2D& point);

ViewportPosition WorldToViewportPoint(const Engine::Handle<Engine::Camera>& camera, const WorldPosition3D& point);
// The screen point for user-interface placement through the camera (none: an overlay canvas, where
// world x and y are pixels); z is 0.
ScreenspacePosition WorldToScreenPoint(const Engine::Handle<Engine::Camera>& camera, const WorldPosition3D& point);
// The screen point's x and y in the rectangle's local space as seen through the camera (none: an
// overlay canvas); the zero position when the conversion fails (the ray misses the rectangle's plane).
LocalPosition2D ScreenPointToLocalPointInRectangle(const ScreenspacePosition& screenPosition,
                                                   const Engine::Handle<Engine::RectTransform>& rectangle,
                                                   const Engine::Handle<Engine::Camera>& camera);

WorldPosition2D ToWorld_unsafe(const LocalPosition2D& position);
WorldPosition3D ToWorld_unsafe3D(const LocalPosition2D& position, float z);

// t clamped to 0..1; each component a + (b - a) * t.
WorldPosition3D Lerp(const WorldPosition3D& a, const WorldPosition3D& b, float t);
WorldPosition2D Lerp(const WorldPosition2D& a, const WorldPosition2D& b, float t);
LocalPosition2D Lerp(const LocalPosition2D& a, const LocalPosition2D& b, float t);
LocalPosition3D Lerp(const LocalPosition3D& a, const LocalPosition3D& b, float t);

// The target when it is no farther than maxDistanceDelta (or already reached); otherwise a step of
// maxDistanceDelta towards it, so a negative delta moves away.
WorldPosition3D MoveTowards(const WorldPosition3D& current, const WorldPosition3D& target, float maxDistanceDelta);
WorldPosition2D MoveTowards(const WorldPosition2D& current, const WorldPosition2D& target, float maxDistanceDelta);
LocalPosition3D MoveTowards(const LocalPosition3D& current, const LocalPosition3D& target, float maxDistanceDelta);
LocalPosition2D MoveTowards(const LocalPosition2D& current, const LocalPosition2D& target, float maxDistanceDelta);

}  // namespace CoordinatesExts
