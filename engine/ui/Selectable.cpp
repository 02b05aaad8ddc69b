/*
 * Keeps hover and press flags from pointer events and derives the control's state from them on
 * demand. The state itself is not stored: currentSelectionState combines the flags, the
 * interactable check and the event system's selection at the time of the call, and stateColor
 * picks the colour from its answer.
 */
#include "engine/ui/Selectable.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/data/MathsFields.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Graphic.hpp"

namespace Engine {

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::EffectOn(*gameObject()).interactable; }

SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  // The order of the tests is the precedence. A control both selected and hovered reports
  // Selected, and one pressed with the pointer since moved off is no longer Pressed, though
  // pointerDown_ stays set until the release.
  if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
  EventSystem* events = EventSystem::current();
  if (events && events->currentSelectedGameObject() == gameObject()) return SelectionState::Selected;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

Color Selectable::stateColor() const {
  Color c = colors_.normalColor;
  switch (currentSelectionState()) {
    case SelectionState::Normal:
      break;
    case SelectionState::Highlighted:
      c = colors_.highlightedColor;
      break;
    case SelectionState::Pressed:
      c = colors_.pressedColor;
      break;
    case SelectionState::Selected:
      c = colors_.selectedColor;
      break;
    case SelectionState::Disabled:
      c = colors_.disabledColor;
      break;
  }
  return c * colors_.colorMultiplier;
}

void Selectable::Select() {
  if (EventSystem* events = EventSystem::current()) events->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != InputButton::Left || !IsInteractable()) return;
  Select();
  pointerDown_ = true;
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  // Unlike the press, the release does not ask for IsInteractable, so a control switched off while
  // held does not stay down.
  if (eventData.button == InputButton::Left) pointerDown_ = false;
}

void Selectable::OnPointerEnter(PointerEventData&) { pointerInside_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { pointerInside_ = false; }

// Clears both flags so that the control does not come back hovered or pressed when enabled again.
void Selectable::OnDisable() { pointerDown_ = pointerInside_ = false; }

void Selectable::VisitFields(FieldVisitor& v) {
  v("m_Interactable", interactable_);
  v("m_TargetGraphic", targetGraphic_);
  v("m_Colors", colors_);
}

}  // namespace Engine
