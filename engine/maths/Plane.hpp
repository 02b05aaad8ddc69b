#pragma once
#include <string>
#include <string_view>

#include "engine/maths/Ray.hpp"
#include "engine/maths/Vector3.hpp"

namespace Engine {

// The plane of points p with Dot(normal, p) + distance = 0; the normal is kept normalised.
class Plane {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "Plane";

  Plane() = default;
  Plane(Vector3 inNormal, Vector3 inPoint);
  Plane(Vector3 inNormal, float d);
  // Through three points, the normal following their winding (b - a) × (c - a).
  Plane(Vector3 a, Vector3 b, Vector3 c);

  Vector3 normal() const { return normal_; }
  void set_normal(Vector3 v) { normal_ = v.normalized(); }
  float distance() const { return distance_; }
  void set_distance(float v) { distance_ = v; }
  Plane flipped() const;
  void Flip() { *this = flipped(); }
  void SetNormalAndPosition(Vector3 inNormal, Vector3 inPoint) { *this = Plane(inNormal, inPoint); }
  void Set3Points(Vector3 a, Vector3 b, Vector3 c) { *this = Plane(a, b, c); }

  // Signed: positive on the side the normal points to.
  float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal_, point) + distance_; }
  bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0; }
  bool SameSide(Vector3 a, Vector3 b) const;
  Vector3 ClosestPointOnPlane(Vector3 point) const { return point - normal_ * GetDistanceToPoint(point); }
  // Whether the ray crosses the plane ahead of its origin; enter is the distance along the ray (negative
  // when the plane lies behind, 0 for a ray parallel to it).
  bool Raycast(const Ray& ray, float& enter) const;

  std::string ToString() const;  // "(normal:(0.00, 1.00, 0.00), distance:0.00)"
  std::string ToString(std::string_view format) const;

 private:
  Vector3 normal_;
  float distance_ = 0;
};

}  // namespace Engine
