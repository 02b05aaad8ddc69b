/*
 * Lets a click through to the listeners only from the left button on an active, interactable
 * component; other clicks are dropped here silently.
 */
#include "engine/ui/Button.hpp"

#include "engine/data/EventFields.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/data/FieldVisitor.hpp"

namespace Engine {

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != InputButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
  onClick_.Invoke();
}

void Button::VisitFields(FieldVisitor& v) {
  Selectable::VisitFields(v);
  v("m_OnClick", onClick_);
}

}  // namespace Engine
