/*
 * Stores a chain of points and hands it to the shape builder as separate edges.
 */
#include "engine/physics2d/EdgeCollider2D.hpp"

#include "engine/data/FieldVisitor.hpp"
#include "engine/physics2d/ShapeBuilder.hpp"

namespace Engine {

void EdgeCollider2D::set_points(std::vector<Vector2> points) {
  points_ = std::move(points);
  ShapeChanged();
}

void EdgeCollider2D::BuildPieces(ShapeBuilder& builder, Vector2 scale) const {
  // Starting at 1 pairs each point with its predecessor: three points give two edges, and fewer
  // than two give none.
  for (size_t i = 1; i < points_.size(); ++i)
    builder.AddEdge((points_[i - 1] + offset()) * scale, (points_[i] + offset()) * scale);
}

void EdgeCollider2D::VisitFields(FieldVisitor& v) {
  Collider2D::VisitFields(v);
  v.Field("m_Points", points_);
}

}  // namespace Engine
