/*
 * Turns a box's size and offset into one four-cornered polygon for the shape builder.
 */
#include "engine/physics2d/BoxCollider2D.hpp"

#include <array>

#include "engine/data/FieldVisitor.hpp"
#include "engine/physics2d/ShapeBuilder.hpp"

namespace Engine {

void BoxCollider2D::set_size(Vector2 size) {
  size_ = size;
  ShapeChanged();
}

void BoxCollider2D::BuildPieces(ShapeBuilder& builder, Vector2 scale) const {
  Vector2 c = offset(), h = size_ * 0.5f;
  // The offset is scaled along with the half size: size (2, 1), offset (1, 0) and scale (3, 1)
  // span x from 0 to 6.
  std::array<Vector2, 4> corners{Vector2(c.x - h.x, c.y - h.y) * scale, Vector2(c.x + h.x, c.y - h.y) * scale,
                                 Vector2(c.x + h.x, c.y + h.y) * scale, Vector2(c.x - h.x, c.y + h.y) * scale};
  builder.AddPolygon(corners);
}

void BoxCollider2D::VisitFields(FieldVisitor& v) {
  Collider2D::VisitFields(v);
  v.Field("m_Size", size_);
}

}  // namespace Engine
