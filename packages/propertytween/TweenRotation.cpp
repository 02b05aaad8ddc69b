#include "packages/propertytween/TweenRotation.hpp"

#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"

Engine::Quaternion TweenRotation::value() const { return transform()->localRotation(); }

void TweenRotation::set_value(Engine::Quaternion rotation) { transform()->set_localRotation(rotation); }

TweenRotation* TweenRotation::Begin(Engine::GameObject* go, float duration, Engine::Quaternion rotation) {
  TweenRotation* tween = PropertyTween::Begin<TweenRotation>(go, duration);
  if (!tween) return nullptr;
  tween->from = tween->value().eulerAngles();
  tween->to = rotation.eulerAngles();
  tween->EndAtOnceIfInstant();
  return tween;
}

void TweenRotation::OnUpdate(float factor, bool /*isFinished*/) {
  set_value(Engine::Quaternion::Euler(Engine::Vector3::LerpUnclamped(from, to, factor)));
}

void TweenRotation::VisitFields(Engine::FieldVisitor& v) {
  PropertyTween::VisitFields(v);
  v("from", from);
  v("to", to);
}
