/*
 * Blends the fill of a UI image. Two of the Begin overloads take the starting value from the image
 * through start(), while the third is given it; OnUpdate then writes the blended fill.
 */
#include "game/TweenFillAmount.hpp"

#include "engine/data/FieldVisitor.hpp"
#include "engine/maths/Mathf.hpp"
#include "engine/ui/Image.hpp"

TweenFillAmount* TweenFillAmount::Begin(Engine::GameObject* go, float duration, float to) {
  return BeginToward<TweenFillAmount>(go, duration, to);
}

// Four arguments mean target and delay, not start and target: (go, 1, 0, 1) empties the image
// after a delay of 1 s.
TweenFillAmount* TweenFillAmount::Begin(Engine::GameObject* go, float duration, float to, float delay) {
  return BeginToward<TweenFillAmount>(go, duration, to, [delay](TweenFillAmount& tween) { tween.delay = delay; });
}

TweenFillAmount* TweenFillAmount::Begin(Engine::GameObject* go, float duration, float from, float to, float delay) {
  auto* tween = PropertyTween::Begin<TweenFillAmount>(go, duration);
  if (!tween) return nullptr;
  tween->from = from;
  tween->to = to;
  tween->delay = delay;
  return tween;
}

void TweenFillAmount::Awake() { Target(); }

Engine::Image* TweenFillAmount::Target() {
  if (!target_) target_ = GetComponent<Engine::Image>();
  return target_.get();
}

// Called by the base class, which is a friend for this purpose.
float TweenFillAmount::start() {
  Engine::Image* image = Target();
  return image ? image->fillAmount() : 0.0f;
}

void TweenFillAmount::OnUpdate(float factor, bool /*isFinished*/) {
  // Clamping keeps an overshooting factor from passing the ends: from 0.2 to 0.8, a factor of 1.2
  // still gives 0.8.
  if (Engine::Image* image = Target()) image->set_fillAmount(from + Engine::Mathf::Clamp01(factor) * (to - from));
}

void TweenFillAmount::VisitFields(Engine::FieldVisitor& v) {
  PropertyTween::VisitFields(v);
  v("from", from);
  v("to", to);
}
