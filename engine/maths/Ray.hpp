/*
 * Holds a start point and a direction that the constructor and the setter both normalise, so
 * GetPoint can take its argument as a length.
 */
#pragma once
#include <string>
#include <string_view>

#include "engine/maths/Vector3.hpp"

namespace Engine {

// A half-line; the direction is kept normalised.
class Ray {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "Ray";

  Ray() = default;
  Ray(Vector3 origin, Vector3 direction) : origin_(origin), direction_(direction.normalized()) {}

  Vector3 origin() const { return origin_; }
  void set_origin(Vector3 v) { origin_ = v; }
  Vector3 direction() const { return direction_; }
  void set_direction(Vector3 v) { direction_ = v.normalized(); }
  Vector3 GetPoint(float distance) const { return origin_ + direction_ * distance; }

  std::string ToString() const;  // "Origin: (0.00, 0.00, 0.00), Dir: (0.00, 0.00, 1.00)"
  std::string ToString(std::string_view format) const;

 private:
  Vector3 origin_;
  // Stays zero by default or after input of length 1e-5 or less; GetPoint then returns the origin.
  Vector3 direction_;
};

}  // namespace Engine
