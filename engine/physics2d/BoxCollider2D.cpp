#include "engine/physics2d/BoxCollider2D.hpp"

#include "engine/data/FieldVisitor.hpp"

namespace Engine {

void BoxCollider2D::VisitFields(FieldVisitor& v) {
  Collider2D::VisitFields(v);
  v.Field("m_Size", size_);
}

}  // namespace Engine
