/*
 * Drives an object's local scale, with BeginToward reading the start and the base's Update
 * supplying the factor.
 */
#include "packages/propertytween/TweenScale.hpp"

#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"

Engine::Vector3 TweenScale::value() const { return transform()->localScale(); }

void TweenScale::set_value(Engine::Vector3 scale) { transform()->set_localScale(scale); }

TweenScale* TweenScale::Begin(Engine::GameObject* go, float duration, Engine::Vector3 scale) {
  return BeginToward<TweenScale>(go, duration, scale);
}

// From 1 to 2, a factor of 1.1 gives -0.1 + 2.2 = 2.1, past the end.
void TweenScale::OnUpdate(float factor, bool /*isFinished*/) { set_value(from * (1.0f - factor) + to * factor); }

void TweenScale::VisitFields(Engine::FieldVisitor& v) {
  PropertyTween::VisitFields(v);
  v("from", from);
  v("to", to);
}
