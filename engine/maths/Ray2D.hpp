/*
 * Holds a 2D start point and a direction that is normalised on the way in, by constructor or
 * setter, so GetPoint measures its argument in plain length.
 */
#pragma once
#include <string>
#include <string_view>

#include "engine/maths/Vector2.hpp"

namespace Engine {

// A 2D half-line; the direction is kept normalised.
class Ray2D {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "Ray2D";

  Ray2D() = default;
  Ray2D(Vector2 origin, Vector2 direction) : origin_(origin), direction_(direction.normalized()) {}

  Vector2 origin() const { return origin_; }
  void set_origin(Vector2 v) { origin_ = v; }
  Vector2 direction() const { return direction_; }
  void set_direction(Vector2 v) { direction_ = v.normalized(); }
  Vector2 GetPoint(float distance) const { return origin_ + direction_ * distance; }

  std::string ToString() const;  // "Origin: (0.00, 0.00), Dir: (1.00, 0.00)"
  std::string ToString(std::string_view format) const;

 private:
  Vector2 origin_;
  // A default ray, or one given a direction of length 1e-5 or less, has a zero direction here.
  Vector2 direction_;
};

}  // namespace Engine
