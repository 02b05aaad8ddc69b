#pragma once
#include <span>
#include <vector>

#include "engine/maths/Vector2.hpp"
#include "engine/physics2d/ShapePiece.hpp"

namespace Engine {

// Collects the convex pieces of one collider's shape, in its scaled local space, as its kind
// describes them (Collider2D::BuildPieces).
class ShapeBuilder {
 public:
  explicit ShapeBuilder(std::vector<ShapePiece>& pieces) : pieces_(pieces) {}

  // A convex polygon of 3 to 8 vertices in either winding; false, adding nothing, when it fails the
  // checks of WritePolygonPiece.
  bool AddPolygon(std::span<const Vector2> vertices);
  // Nothing for a radius that is not above 0.
  void AddCircle(Vector2 center, float radius);
  // Nothing for a segment shorter than 0.0025.
  void AddEdge(Vector2 a, Vector2 b);

 private:
  std::vector<ShapePiece>& pieces_;
};

}  // namespace Engine
