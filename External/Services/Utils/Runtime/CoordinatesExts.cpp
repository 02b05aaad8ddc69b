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
  return WorldPosition3D(transform->TransformPoint(Vector3(point.toVector())));
}

LocalPosition3D InverseTransformPoint(const Engine::Handle<Engine::Transform>& transform, const WorldPosition3D& point) {
  return LocalPosition3D(transform->InverseTransformPoint(point.toVector()));
}

LocalPosition2D InverseTransformPoint(const Engine::Handle<Engine::Transform>& transform, const WorldPosition2D& point) {
  return LocalPosition2D(Vector2(transform->InverseTransformPoint(Vector3(point.toVector()))));
}

ViewportPosition WorldToViewportPoint(const Engine::Handle<Engine::Camera>& camera, const WorldPosition3D& point) {
  return ViewportPosition(camera->WorldToViewportPoint(point.toVector()));
}

ScreenspacePosition WorldToScreenPoint(const Engine::Handle<Engine::Camera>& camera, const WorldPosition3D& point) {
  return ScreenspacePosition(Vector3(Engine::RectTransformUtility::WorldToScreenPoint(camera.get(), point.toVector())));
}

LocalPosition2D ScreenPointToLocalPointInRectangle(const ScreenspacePosition& screenPosition,
                                                   const Engine::Handle<Engine::RectTransform>& rectangle,
                                                   const Engine::Handle<Engine::Camera>& camera) {
  Vector2 local;
  Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
      rectangle.get(), Vector2(screenPosition.toVector()), camera.get(), local);
  return LocalPosition2D(local);
}

WorldPosition2D ToWorld_unsafe(const LocalPosition2D& position) { return WorldPosition2D(position.toVector()); }

WorldPosition3D ToWorld_unsafe3D(const LocalPosition2D& position, float z) { return {position.x(), position.y(), z}; }

WorldPosition3D Lerp(const WorldPosition3D& a, const WorldPosition3D& b, float t) {
  return WorldPosition3D(Vector3::Lerp(a.toVector(), b.toVector(), t));
}

WorldPosition2D Lerp(const WorldPosition2D& a, const WorldPosition2D& b, float t) {
  return WorldPosition2D(Vector2::Lerp(a.toVector(), b.toVector(), t));
}

LocalPosition2D Lerp(const LocalPosition2D& a, const LocalPosition2D& b, float t) {
  return LocalPosition2D(Vector2::Lerp(a.toVector(), b.toVector(), t));
}

LocalPosition3D Lerp(const LocalPosition3D& a, const LocalPosition3D& b, float t) {
  return LocalPosition3D(Vector3::Lerp(a.toVector(), b.toVector(), t));
}

WorldPosition3D MoveTowards(const WorldPosition3D& current, const WorldPosition3D& target, float maxDistanceDelta) {
  return WorldPosition3D(Vector3::MoveTowards(current.toVector(), target.toVector(), maxDistanceDelta));
}

WorldPosition2D MoveTowards(const WorldPosition2D& current, const WorldPosition2D& target, float maxDistanceDelta) {
  return WorldPosition2D(Vector2::MoveTowards(current.toVector(), target.toVector(), maxDistanceDelta));
}

LocalPosition3D MoveTowards(const LocalPosition3D& current, const LocalPosition3D& target, float maxDistanceDelta) {
  return LocalPosition3D(Vector3::MoveTowards(current.toVector(), target.toVector(), maxDistanceDelta));
}

LocalPosition2D MoveTowards(const LocalPosition2D& current, const LocalPosition2D& target, float maxDistanceDelta) {
  return LocalPosition2D(Vector2::MoveTowards(current.toVector(), target.toVector(), maxDistanceDelta));
}

}  // namespace CoordinatesExts
