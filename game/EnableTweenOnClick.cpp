/*
 * Rewinds the tween before playing it forward, so a click during or after a run starts over.
 */
#include "game/EnableTweenOnClick.hpp"

#include "packages/propertytween/PropertyTween.hpp"

void EnableTweenOnClick::ActionClick(Engine::Vector3 mousePosition) {
  InteractableObject::ActionClick(mousePosition);
  if (auto* tween = GetComponent<PropertyTween>()) {
    tween->ResetToBeginning();
    tween->PlayForward();
  }
}
