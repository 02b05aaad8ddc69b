/*
 * Supplies a single circle, scaled with its offset, to the shape builder.
 */
#include "engine/physics2d/CircleCollider2D.hpp"

#include <algorithm>
#include <cmath>

#include "engine/data/FieldVisitor.hpp"
#include "engine/physics2d/ShapeBuilder.hpp"

namespace Engine {

void CircleCollider2D::set_radius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CircleCollider2D::BuildPieces(ShapeBuilder& builder, Vector2 scale) const {
  // Absolute values keep a mirrored scale from giving a negative radius: radius 0.5 with scale
  // (-3, 2) gives 1.5.
  builder.AddCircle(offset() * scale, radius_ * std::max(std::fabs(scale.x), std::fabs(scale.y)));
}

void CircleCollider2D::VisitFields(FieldVisitor& v) {
  Collider2D::VisitFields(v);
  v.Field("m_Radius", radius_);
}

}  // namespace Engine
