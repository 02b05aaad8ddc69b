#pragma once
#include <variant>

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

namespace Engine {

// One convex piece of a 2D collider's shape, in the collider's scaled local space; polygons and
// edges have no skin radius, so overlaps and hits are exact.
class ShapePiece {
 public:
  explicit ShapePiece(const b2PolygonShape& polygon) : shape_(polygon) {}
  explicit ShapePiece(const b2CircleShape& circle) : shape_(circle) {}
  explicit ShapePiece(const b2EdgeShape& edge) : shape_(edge) {}

  const b2Shape& shape() const {
    return std::visit([](const auto& s) -> const b2Shape& { return s; }, shape_);
  }

 private:
  std::variant<b2PolygonShape, b2CircleShape, b2EdgeShape> shape_;
};

}  // namespace Engine
