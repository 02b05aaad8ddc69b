#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/maths/Ray.hpp"
#include "engine/maths/Vector3.hpp"

namespace Engine {

// An axis-aligned box given by its centre and extents (half its size). == compares both with the
// vectors' approximate ==; Equals is exact.
class Bounds {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "Bounds";

  constexpr Bounds() = default;
  constexpr Bounds(Vector3 center, Vector3 size) : center_(center), extents_(size * 0.5f) {}

  constexpr Vector3 center() const { return center_; }
  void set_center(Vector3 v) { center_ = v; }
  constexpr Vector3 extents() const { return extents_; }
  void set_extents(Vector3 v) { extents_ = v; }
  constexpr Vector3 size() const { return extents_ * 2.0f; }
  void set_size(Vector3 v) { extents_ = v * 0.5f; }
  constexpr Vector3 min() const { return center_ - extents_; }
  void set_min(Vector3 v) { SetMinMax(v, max()); }
  constexpr Vector3 max() const { return center_ + extents_; }
  void set_max(Vector3 v) { SetMinMax(min(), v); }
  // extents = (max - min) × 0.5, centre = min + extents.
  void SetMinMax(Vector3 min, Vector3 max);

  // Grows to hold the point, or the other box (its minimum corner, then its maximum corner).
  void Encapsulate(Vector3 point);
  void Encapsulate(const Bounds& bounds);
  // Grows the size by amount on every axis.
  void Expand(float amount);
  void Expand(Vector3 amount);

  // Faces count as inside.
  bool Contains(Vector3 point) const;
  bool Intersects(const Bounds& other) const;
  // The point of the box nearest to point (point itself when inside).
  Vector3 ClosestPoint(Vector3 point) const;
  float SqrDistance(Vector3 point) const;
  // Whether the ray meets the box; distance is where it enters, 0 when it starts inside.
  bool IntersectRay(const Ray& ray) const;
  bool IntersectRay(const Ray& ray, float& distance) const;

  bool Equals(const Bounds& other) const { return center_.Equals(other.center_) && extents_.Equals(other.extents_); }
  int32_t GetHashCode() const;
  std::string ToString() const;  // "Center: (0.00, 0.00, 0.00), Extents: (0.50, 0.50, 0.50)"
  std::string ToString(std::string_view format) const;

  friend constexpr bool operator==(const Bounds& a, const Bounds& b) {
    return a.center_ == b.center_ && a.extents_ == b.extents_;
  }

 private:
  Vector3 center_;
  Vector3 extents_;
};

}  // namespace Engine
