/*
 * Treats visibility purely as touchability: the image's raycast flag changes, its drawing does
 * not. Sliding subclasses call SetTouchable at their own moments.
 */
#include "External/Services/Guielements/Runtime/GuiImageBasedDock.hpp"

#include "engine/data/FieldVisitor.hpp"

void GuiImageBasedDock::SetVisible(bool visible) { SetTouchable(visible); }

void GuiImageBasedDock::SetTouchable(bool touchable) {
  if (m_PhysicsImage) m_PhysicsImage->set_raycastTarget(touchable);
}

void GuiImageBasedDock::VisitFields(Engine::FieldVisitor& v) {
  GuiFilterElementBase::VisitFields(v);
  v("m_PhysicsImage", m_PhysicsImage);
}
