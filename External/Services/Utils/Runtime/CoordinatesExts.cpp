/*
 * Wraps the engine's transform, camera and rectangle conversions so that each position carries its
 * space in its type. A conversion unwraps its argument with toVector, calls the engine, and wraps
 * the result in the type of the destination space. Interpolation and stepping go through two
 * shared templates that keep the type, so both ends must already lie in the same space. No state
 * is kept between calls.
 */
#include "External/Services/Utils/Runtime/CoordinatesExts.hpp"

#include "engine/cameras/Camera.hpp"
#include "engine/ui/RectTransformUtility.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/RectTransform.hpp"

namespace CoordinatesExts {

using Engine::Vector2;
using Engine::Vector3;

WorldPosition3D WorldPosition(const Engine::Handle<Engine::Transform>& transform) {
  return WorldPosition3D(transform->position());
}

LocalPosition3D LocalPosition(const Engine::Handle<Engine::Transform>& transform) {
  return LocalPosition3D(transform->localPosition());
}

WorldPosition3D TransformPoint(const Engine::Handle<Engine::Transform>& transform, const LocalPosition3D& point) {
  return WorldPosition3D(transform->TransformPoint(point.toVector()));
}

WorldPosition3D TransformPoint(const Engine::Handle<Engine::Transform>& transform, const LocalPosition2D& point) {
  // The flat point enters with z = 0, but the result is 3D because a shifted or tilted transform
  // can move it off the world's z = 0 plane.
  return WorldPosition3D(transform->TransformPoint(Vector3(point.toVector())));
}

LocalPosition3D InverseTransformPoint(const Engine::Handle<Engine::Transform>& transform, const WorldPosition3D& point) {
  return LocalPosition3D(transform->InverseTransformPoint(point.toVector()));
}

LocalPosition2D InverseTransformPoint(const Engine::Handle<Engine::Transform>& transform, const WorldPosition2D& point) {
  // The local z is dropped here, so under a transform that is tilted or offset in z,
  // TransformPoint need not lead back to the starting point.
  return LocalPosition2D(Vector2(transform->InverseTransformPoint(Vector3(point.toVector()))));
}

ViewportPosition WorldToViewportPoint(const Engine::Handle<Engine::Camera>& camera, const WorldPosition3D& point) {
  return ViewportPosition(camera->WorldToViewportPoint(point.toVector()));
}

ScreenspacePosition WorldToScreenPoint(const Engine::Handle<Engine::Camera>& camera, const WorldPosition3D& point) {
  // The camera is passed on as a raw pointer and not dereferenced here, which lets a missing one
  // through for overlay canvases.
  return ScreenspacePosition(Vector3(Engine::RectTransformUtility::WorldToScreenPoint(camera.get(), point.toVector())));
}

LocalPosition2D ScreenPointToLocalPointInRectangle(const ScreenspacePosition& screenPosition,
                                                   const Engine::Handle<Engine::RectTransform>& rectangle,
                                                   const Engine::Handle<Engine::Camera>& camera) {
  Vector2 local;
  // A miss yields the zero position, the same value as a hit on the rectangle's local origin, so
  // the result alone can't tell them apart.
  Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
      rectangle.get(), Vector2(screenPosition.toVector()), camera.get(), local);
  return LocalPosition2D(local);
}

// Matches the real world position only where the two spaces coincide: local (3, 4) becomes world
// (3, 4) even under a parent shifted by 10.
WorldPosition2D ToWorld_unsafe(const LocalPosition2D& position) { return WorldPosition2D(position.toVector()); }

WorldPosition3D ToWorld_unsafe3D(const LocalPosition2D& position, float z) { return {position.x(), position.y(), z}; }

namespace {

// The engine's vector operation on the wrapped vectors, relabelled as the same kind of position.
template <class P>
P LerpOf(const P& a, const P& b, float t) {
  using V = decltype(a.toVector());
  // V is the plain vector type behind P, so one template serves 2D and 3D. Between 2 and 10, t =
  // 0.25 gives 4 and t = 1.5 gives 10.
  return P(V::Lerp(a.toVector(), b.toVector(), t));
}

template <class P>
P MoveTowardsOf(const P& current, const P& target, float maxDistanceDelta) {
  using V = decltype(current.toVector());
  // From 0 towards 10 a step of 3 gives 3; from 8 it gives 10, without overshooting.
  return P(V::MoveTowards(current.toVector(), target.toVector(), maxDistanceDelta));
}

}  // namespace

WorldPosition3D Lerp(const WorldPosition3D& a, const WorldPosition3D& b, float t) { return LerpOf(a, b, t); }
WorldPosition2D Lerp(const WorldPosition2D& a, const WorldPosition2D& b, float t) { return LerpOf(a, b, t); }
LocalPosition2D Lerp(const LocalPosition2D& a, const LocalPosition2D& b, float t) { return LerpOf(a, b, t); }
LocalPosition3D Lerp(const LocalPosition3D& a, const LocalPosition3D& b, float t) { return LerpOf(a, b, t); }

WorldPosition3D MoveTowards(const WorldPosition3D& current, const WorldPosition3D& target, float maxDistanceDelta) {
  return MoveTowardsOf(current, target, maxDistanceDelta);
}
WorldPosition2D MoveTowards(const WorldPosition2D& current, const WorldPosition2D& target, float maxDistanceDelta) {
  return MoveTowardsOf(current, target, maxDistanceDelta);
}
LocalPosition3D MoveTowards(const LocalPosition3D& current, const LocalPosition3D& target, float maxDistanceDelta) {
  return MoveTowardsOf(current, target, maxDistanceDelta);
}
LocalPosition2D MoveTowards(const LocalPosition2D& current, const LocalPosition2D& target, float maxDistanceDelta) {
  return MoveTowardsOf(current, target, maxDistanceDelta);
}

}  // namespace CoordinatesExts
