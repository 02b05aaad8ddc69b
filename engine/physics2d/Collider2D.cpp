#include "engine/physics2d/Collider2D.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"

namespace Engine {

Rigidbody2D* Collider2D::attachedRigidbody() const { return GetComponentInParent<Rigidbody2D>(true); }

void Collider2D::VisitFields(FieldVisitor& v) {
  v.Field("m_IsTrigger", isTrigger_);
  v.Field("m_Offset", offset_);
}

}  // namespace Engine
