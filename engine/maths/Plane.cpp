/*
 * Builds planes from a normal and point or from three points, and answers side and ray queries
 * through the signed distance.
 */
#include "engine/maths/Plane.hpp"

#include "engine/maths/Mathf.hpp"
#include "support/NumberText.hpp"

namespace Engine {

// normal_ is declared before distance_, so it is already normalised when the distance is computed
// from it.
Plane::Plane(Vector3 inNormal, Vector3 inPoint)
    : normal_(inNormal.normalized()), distance_(-Vector3::Dot(normal_, inPoint)) {}

Plane::Plane(Vector3 inNormal, float d) : normal_(inNormal.normalized()), distance_(d) {}

Plane::Plane(Vector3 a, Vector3 b, Vector3 c)
    : normal_(Vector3::Cross(b - a, c - a).normalized()), distance_(-Vector3::Dot(normal_, a)) {}

Plane Plane::flipped() const {
  Plane p;
  p.normal_ = -normal_;
  p.distance_ = -distance_;
  return p;
}

bool Plane::SameSide(Vector3 a, Vector3 b) const {
  float da = GetDistanceToPoint(a), db = GetDistanceToPoint(b);
  // A point on the plane counts with the negative side.
  return (da > 0 && db > 0) || (da <= 0 && db <= 0);
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
  float along = Vector3::Dot(ray.direction(), normal_);
  float toPlane = -Vector3::Dot(ray.origin(), normal_) - distance_;
  if (Mathf::Approximately(along, 0.0f)) {
    enter = 0;
    return false;
  }
  // From height 5 straight down onto the ground plane, -5 / -1 = 5. An origin on the plane gives
  // 0, which is no hit.
  enter = toPlane / along;
  return enter > 0;
}

std::string Plane::ToString() const { return ToString("F2"); }

std::string Plane::ToString(std::string_view format) const {
  return "(normal:" + normal_.ToString(format) + ", distance:" + Support::FormatNumber(distance_, format) + ")";
}

}  // namespace Engine
