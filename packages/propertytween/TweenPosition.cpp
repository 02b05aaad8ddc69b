/*
 * Drives an object's position between two points, in local or world space. Begin restarts the
 * tween and reads `from` through value(); after that the base's Update calls OnUpdate with the
 * shaped factor.
 */
#include "packages/propertytween/TweenPosition.hpp"

#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"

Engine::Vector3 TweenPosition::value() const {
  return worldSpace ? transform()->position() : transform()->localPosition();
}

void TweenPosition::set_value(Engine::Vector3 position) {
  if (worldSpace)
    transform()->set_position(position);
  else
    transform()->set_localPosition(position);
}

TweenPosition* TweenPosition::Begin(Engine::GameObject* go, float duration, Engine::Vector3 position) {
  // worldSpace stays as a reused component had it; the other overload sets it explicitly.
  return BeginToward<TweenPosition>(go, duration, position);
}

TweenPosition* TweenPosition::Begin(Engine::GameObject* go, float duration, Engine::Vector3 position,
                                    bool worldSpace) {
  // Set in the prepare step because BeginToward reads the start right after it; later, `from`
  // would be in the wrong space.
  return BeginToward<TweenPosition>(go, duration, position,
                                    [worldSpace](TweenPosition& tween) { tween.worldSpace = worldSpace; });
}

void TweenPosition::OnUpdate(float factor, bool /*isFinished*/) { set_value(from * (1.0f - factor) + to * factor); }

void TweenPosition::VisitFields(Engine::FieldVisitor& v) {
  PropertyTween::VisitFields(v);
  v("from", from);
  v("to", to);
  v("worldSpace", worldSpace);
}
