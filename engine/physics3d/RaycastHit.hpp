#pragma once

#include "engine/core/Handle.hpp"
#include "engine/maths/Vector3.hpp"
#include "engine/physics3d/BoxCollider.hpp"

namespace Engine {

class Transform;

// What Physics::Raycast met: the collider, the point and the face normal there, and the distance
// along the ray. Empty (no collider, zero vectors, distance 0) when nothing was met; the collider is
// held as a handle, so a kept hit loses it once the collider is destroyed.
class RaycastHit {
 public:
  RaycastHit() = default;
  RaycastHit(BoxCollider* collider, Vector3 point, Vector3 normal, float distance)
      : collider_(collider), point_(point), normal_(normal), distance_(distance) {}

  BoxCollider* collider() const { return collider_.get(); }
  // The collider's transform; null without one.
  Transform* transform() const;
  Vector3 point() const { return point_; }
  Vector3 normal() const { return normal_; }
  float distance() const { return distance_; }

 private:
  Handle<BoxCollider> collider_;
  Vector3 point_;
  Vector3 normal_;
  float distance_ = 0;
};

}  // namespace Engine
