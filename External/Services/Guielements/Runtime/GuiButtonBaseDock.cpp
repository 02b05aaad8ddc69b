/*
 * Makes a dock's visibility drive its button's interactability, and adds the button to the fields
 * the base class visits.
 */
#include "External/Services/Guielements/Runtime/GuiButtonBaseDock.hpp"

#include "engine/data/FieldVisitor.hpp"

void GuiButtonBaseDock::SetVisible(bool visible) { SetInteractable(visible); }

void GuiButtonBaseDock::SetInteractable(bool interactable) {
  if (m_Button) m_Button->set_interactable(interactable);
}

void GuiButtonBaseDock::VisitFields(Engine::FieldVisitor& v) {
  GuiFilterElementBase::VisitFields(v);
  v("m_Button", m_Button);
}
