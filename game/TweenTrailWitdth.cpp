/*
 * Animates a trail's width, keeping its tail thinner than its head. Begin stores the two ends, and
 * each update turns them into a start and an end width.
 */
#include "game/TweenTrailWitdth.hpp"

#include "engine/data/FieldVisitor.hpp"
#include "engine/maths/Mathf.hpp"
#include "engine/render/TrailRenderer.hpp"

TweenTrailWitdth* TweenTrailWitdth::Begin(Engine::GameObject* go, float duration, float start, float target) {
  auto* tween = PropertyTween::Begin<TweenTrailWitdth>(go, duration);
  if (!tween) return nullptr;
  tween->from = start;
  tween->to = target;
  // Must follow the two assignments, since an instant tween applies them here.
  tween->EndAtOnceIfInstant();
  return tween;
}

void TweenTrailWitdth::Awake() { Target(); }

Engine::TrailRenderer* TweenTrailWitdth::Target() {
  if (!target_) target_ = GetComponent<Engine::TrailRenderer>();
  return target_.get();
}

void TweenTrailWitdth::OnUpdate(float factor, bool /*isFinished*/) {
  Engine::TrailRenderer* trail = Target();
  if (!trail) return;
  // From 1 to 3 at factor 0.5 gives a start width of 2 and an end width of 0.2.
  float width = from + Engine::Mathf::Clamp01(factor) * (to - from);
  trail->set_startWidth(width);
  trail->set_endWidth(width / 10.0f);
}

void TweenTrailWitdth::VisitFields(Engine::FieldVisitor& v) {
  PropertyTween::VisitFields(v);
  v("from", from);
  v("to", to);
}
