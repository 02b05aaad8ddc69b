/*
 * Drives a local rotation by mixing Euler angles and building a quaternion from the result.
 */
#include "packages/propertytween/TweenRotation.hpp"

#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"

Engine::Quaternion TweenRotation::value() const { return transform()->localRotation(); }

void TweenRotation::set_value(Engine::Quaternion rotation) { transform()->set_localRotation(rotation); }

TweenRotation* TweenRotation::Begin(Engine::GameObject* go, float duration, Engine::Quaternion rotation) {
  // Angles come back in [0, 360), so a target of -35 degrees is stored as 325, and from 0 the
  // object turns up through 325 degrees.
  return BeginToward<TweenRotation>(go, duration, rotation.eulerAngles());
}

void TweenRotation::OnUpdate(float factor, bool /*isFinished*/) {
  set_value(Engine::Quaternion::Euler(Engine::Vector3::LerpUnclamped(from, to, factor)));
}

void TweenRotation::VisitFields(Engine::FieldVisitor& v) {
  PropertyTween::VisitFields(v);
  v("from", from);
  v("to", to);
}
