/*
 * Makes one action the only thing a tween runs when it finishes.
 */
#include "game/TweenFinished.hpp"

#include <utility>

#include "packages/propertytween/PropertyTween.hpp"

void SetTweenFinished(PropertyTween& tween, std::function<void()> action) {
  // Both kinds of calls are cleared before adding, so repeated use does not pile up actions.
  tween.onFinished.persistentCalls().clear();
  tween.onFinished.RemoveAllListeners();
  if (action) tween.onFinished.AddListener(std::move(action));
}
