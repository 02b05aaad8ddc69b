/*
 * Boxes enter the shared list in OnEnable and leave it in OnDisable; the list holds raw pointers,
 * so a box must leave before it is freed.
 */
#include "engine/physics3d/BoxCollider.hpp"

#include <algorithm>

#include "engine/context/PerEngine.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/physics3d/BoxColliders.hpp"

namespace Engine {

std::vector<BoxCollider*>& EnabledBoxColliders() {
  static PerEngine<std::vector<BoxCollider*>> colliders;
  return *colliders;
}

void BoxCollider::OnEnable() { EnabledBoxColliders().push_back(this); }

// Searches the whole list, so the cost grows with the number of enabled boxes.
void BoxCollider::OnDisable() { std::erase(EnabledBoxColliders(), this); }

void BoxCollider::VisitFields(FieldVisitor& v) {
  v.Field("m_IsTrigger", isTrigger_);
  v.Field("m_Size", size_);
  v.Field("m_Center", center_);
}

}  // namespace Engine
