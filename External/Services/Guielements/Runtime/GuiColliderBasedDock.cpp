/*
 * Passes the visibility computed by the base class's refresh straight to a collider's enabled
 * flag, without animation.
 */
#include "External/Services/Guielements/Runtime/GuiColliderBasedDock.hpp"

#include "engine/data/FieldVisitor.hpp"

void GuiColliderBasedDock::SetVisible(bool visible) {
  if (m_Collider) m_Collider->set_enabled(visible);
}

void GuiColliderBasedDock::VisitFields(Engine::FieldVisitor& v) {
  GuiFilterElementBase::VisitFields(v);
  v("m_Collider", m_Collider);
}
