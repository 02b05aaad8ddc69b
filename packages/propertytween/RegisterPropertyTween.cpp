/*
 * Ties four tween classes to their text names in the given registry; the base PropertyTween is
 * abstract, so it could not be created by name.
 */
#include "packages/propertytween/RegisterPropertyTween.hpp"

#include "engine/core/ComponentRegistry.hpp"
#include "packages/propertytween/TweenPosition.hpp"
#include "packages/propertytween/TweenRotation.hpp"
#include "packages/propertytween/TweenScale.hpp"
#include "packages/propertytween/TweenTransform.hpp"

void RegisterPropertyTweenComponents(Engine::ComponentRegistry& registry) {
  // Each string equals the class's typeName.
  registry.Register<TweenPosition>("TweenPosition");
  registry.Register<TweenScale>("TweenScale");
  registry.Register<TweenRotation>("TweenRotation");
  registry.Register<TweenTransform>("TweenTransform");
}
