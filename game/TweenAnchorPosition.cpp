/*
 * Blends a UI object's anchored position between two fixed points. Begin fills in the tween it
 * gets from the base class, and each OnUpdate then writes the position for the factor it is given.
 */
#include "game/TweenAnchorPosition.hpp"

#include "engine/data/FieldVisitor.hpp"
#include "engine/ui/RectTransform.hpp"

TweenAnchorPosition* TweenAnchorPosition::Begin(Engine::GameObject* go, float duration, Engine::Vector3 from,
                                                Engine::Vector3 to, float delay) {
  auto* tween = PropertyTween::Begin<TweenAnchorPosition>(go, duration);
  if (!tween) return nullptr;
  tween->from = from;
  tween->to = to;
  tween->delay = delay;
  return tween;
}

Engine::RectTransform* TweenAnchorPosition::Target() {
  // The cast gives null for an object with a plain transform, and the lookup is then repeated at
  // each call.
  if (!target_) target_ = dynamic_cast<Engine::RectTransform*>(transform());
  return target_.get();
}

void TweenAnchorPosition::OnUpdate(float factor, bool /*isFinished*/) {
  // From x 100 to 200, a factor of 0.25 gives 75 + 50 = 125, and an overshoot of 1.5 gives 250.
  if (Engine::RectTransform* rect = Target()) rect->set_anchoredPosition3D(from * (1.0f - factor) + to * factor);
}

void TweenAnchorPosition::VisitFields(Engine::FieldVisitor& v) {
  PropertyTween::VisitFields(v);
  v("from", from);
  v("to", to);
}
