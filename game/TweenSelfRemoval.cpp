/*
 * Hooks a tween's end so that the component goes away and the caller's callback follows.
 */
#include "game/TweenSelfRemoval.hpp"

#include "engine/core/Handle.hpp"
#include "packages/propertytween/PropertyTween.hpp"

void RemoveWhenFinished(PropertyTween& tween, std::function<void()> finished) {
  Engine::Handle<PropertyTween> self(&tween);
  tween.onFinished.AddListener([self, finished = std::move(finished)] {
    // If the tween is already gone, only the callback runs.
    if (self) Engine::Object::Destroy(self.get());
    if (finished) finished();
  });
}
