/*
 * Works through the base class PropertyTween, whatever each tween animates.
 */
#include "game/ResetTween.hpp"

#include "packages/propertytween/PropertyTween.hpp"

void ResetTween::OnDisable() {
  for (PropertyTween* tween : GetComponents<PropertyTween>()) {
    tween->mStarted = false;
    // A negative mAmountPerDelta plays backwards, so its beginning is factor 1.
    tween->mFactor = tween->mAmountPerDelta < 0 ? 1.0f : 0.0f;
    tween->Sample(tween->mFactor, false);
    tween->set_enabled(true);
  }
}
