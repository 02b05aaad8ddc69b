#pragma once
#include <array>
#include <span>
#include <vector>

#include "engine/maths/Vector2.hpp"

namespace Engine {

struct EarClipping {
  using Triangle = std::array<Vector2, 3>;

  // Triangles counter-clockwise, covering the polygon.
  std::vector<Triangle> triangles;
  // False when a remainder could not be cut (a path that crosses itself) or the path encloses no area
  // (a line, a figure eight); what is left is left out.
  bool complete = true;

  // Cuts a simple polygon given in either winding into triangles by clipping ears. Repeated points and
  // points on a straight line between their neighbours add no triangle; a path of fewer than three
  // distinct points gives none.
  static EarClipping Cut(std::span<const Vector2> path);
};

}  // namespace Engine
