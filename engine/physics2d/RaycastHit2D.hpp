#pragma once

#include "engine/core/Handle.hpp"
#include "engine/maths/Vector2.hpp"
#include "engine/physics2d/Collider2D.hpp"

namespace Engine {

class Rigidbody2D;
class Transform;

// What a 2D query met: the collider, the point and the surface normal there, the distance along the
// ray and that distance as a fraction of the ray's length. A miss is the all-zero hit: no collider,
// point (0, 0), normal (0, 0), distance 0; it tests false. The collider is held as a handle, so a
// hit kept across frames reads as a miss once its collider is destroyed.
class RaycastHit2D {
 public:
  RaycastHit2D() = default;
  RaycastHit2D(Collider2D* collider, Vector2 point, Vector2 normal, float distance, float fraction)
      : collider_(collider), point_(point), normal_(normal), distance_(distance), fraction_(fraction) {}

  Collider2D* collider() const { return collider_.get(); }
  // The collider's transform and attached body; null on a miss.
  Transform* transform() const;
  Rigidbody2D* rigidbody() const;
  Vector2 point() const { return point_; }
  Vector2 normal() const { return normal_; }
  float distance() const { return distance_; }
  float fraction() const { return fraction_; }
  explicit operator bool() const { return static_cast<bool>(collider_); }

 private:
  Handle<Collider2D> collider_;
  Vector2 point_;
  Vector2 normal_;
  float distance_ = 0;
  float fraction_ = 0;
};

}  // namespace Engine
