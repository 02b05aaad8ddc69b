/*
 * Runs a tween's clock and turns its factor into the value handed to OnUpdate. Restart, Play and
 * ResetToBeginning prepare the state, Update advances mFactor, and Sample clamps and shapes it.
 * The sign of mAmountPerDelta is the direction, so code that recomputes the rate has to keep or
 * set that sign.
 */
#include "packages/propertytween/PropertyTween.hpp"

#include <cmath>

#include "engine/core/Time.hpp"
#include "engine/data/EventFields.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/data/MathsFields.hpp"
#include "engine/maths/Mathf.hpp"

namespace {

using Engine::Mathf::PI;

// The usual four arcs of a ball bouncing to rest.
float Bounce(float f) {
  // n is d squared, which makes neighbouring parabolas meet at height 1. For f = 0.5 the second
  // arc applies: 0.5 - 1.5 / 2.75 is about -0.045, and n times its square plus 0.75 gives about
  // 0.766.
  constexpr float n = 7.5625f, d = 2.75f;
  if (f < 1.0f / d) return n * f * f;
  if (f < 2.0f / d) {
    f -= 1.5f / d;
    return n * f * f + 0.75f;
  }
  if (f < 2.5f / d) {
    f -= 2.25f / d;
    return n * f * f + 0.9375f;
  }
  f -= 2.625f / d;
  return n * f * f + 0.984375f;
}

float Shape(PropertyTween::Method method, float f) {
  switch (method) {
    case PropertyTween::Method::Linear:
      return f;
    case PropertyTween::Method::EaseIn:
      return 1.0f - Engine::Mathf::Cos(f * PI * 0.5f);
    case PropertyTween::Method::EaseOut:
      return Engine::Mathf::Sin(f * PI * 0.5f);
    case PropertyTween::Method::EaseInOut:
      return (1.0f - Engine::Mathf::Cos(f * PI)) * 0.5f;
    case PropertyTween::Method::BounceIn:
      // The bounce mirrored in time and height: f = 0 gives 1 - Bounce(1) = 0, f = 1 gives 1 -
      // Bounce(0) = 1.
      return 1.0f - Bounce(1.0f - f);
    case PropertyTween::Method::BounceOut:
      return Bounce(f);
  }
  // A value outside the enum ends up here and acts as Linear.
  return f;
}

}  // namespace

float PropertyTween::amountPerDelta() {
  float sign = mAmountPerDelta < 0 ? -1.0f : 1.0f;
  if (!(duration > 0)) return 1000.0f * sign;
  // durationSeen_ starts at -1, which no positive duration equals, so the first such call computes
  // the rate; a duration of 0.5 gives 2 per second.
  if (durationSeen_ != duration) {
    durationSeen_ = duration;
    mAmountPerDelta = std::fabs(1.0f / duration) * sign;
  }
  return mAmountPerDelta;
}

void PropertyTween::Sample(float factor, bool isFinished) {
  float shaped = Shape(method, Engine::Mathf::Clamp01(factor));
  // Only the curve's input is clamped. What the curve returns may leave 0..1 and is passed on as
  // it is.
  OnUpdate(animationCurve.length() > 0 ? animationCurve.Evaluate(shaped) : shaped, isFinished);
}

void PropertyTween::ResetToBeginning() {
  mStarted = false;
  mFactor = amountPerDelta() < 0 ? 1.0f : 0.0f;
  Sample(mFactor, false);
}

void PropertyTween::Play(bool forward) {
  mAmountPerDelta = std::fabs(amountPerDelta()) * (forward ? 1.0f : -1.0f);
  // A running tween just changes direction from its present factor, without a new delay.
  if (!enabled()) {
    mStarted = false;
    set_enabled(true);
  }
}

// method, delay and ignoreTimeScale keep their values from an earlier use of the component, so
// callers that depend on them set them after Begin.
void PropertyTween::Restart(float newDuration) {
  mStarted = false;
  duration = newDuration;
  mFactor = 0;
  // Needs the new duration in place; fabs drops a reverse direction left from before.
  mAmountPerDelta = std::fabs(amountPerDelta());
  style = Style::Once;
  static const Engine::AnimationCurve kDefaultCurve;
  animationCurve = kDefaultCurve;  // a copy into the curve's own room: a restart allocates no keys
  onFinished.persistentCalls().clear();
  onFinished.RemoveAllListeners();
  set_enabled(true);
}

void PropertyTween::EndAtOnceIfInstant() {
  if (duration > 0) return;
  Sample(1.0f, true);
  set_enabled(false);
}

void PropertyTween::Update() {
  float delta = ignoreTimeScale ? Engine::Time::unscaledDeltaTime() : Engine::Time::deltaTime();
  float time = ignoreTimeScale ? Engine::Time::unscaledTime() : Engine::Time::time();
  if (!mStarted) {
    mStarted = true;
    // The delay counts from the first update, not from the moment of enabling.
    startTime_ = time + delay;
  }
  if (time < startTime_) return;
  mFactor += amountPerDelta() * delta;
  if (style == Style::Loop) {
    // Wraps in both directions: 1.2 becomes 0.2, and -0.2 becomes 0.8.
    mFactor -= std::floor(mFactor);
  } else if (style == Style::PingPong && (mFactor > 1 || mFactor < 0)) {
    // Reflects the overshoot at the end it passed: 1.2 becomes 0.8, and -0.2 becomes 0.2.
    mFactor = mFactor > 1 ? 1.0f - (mFactor - std::floor(mFactor)) : -mFactor - std::floor(-mFactor);
    mAmountPerDelta = -mAmountPerDelta;
  }
  bool atEnd = mAmountPerDelta < 0 ? mFactor <= 0 : mFactor >= 1;
  if (style == Style::Once && (!(duration > 0) || atEnd)) {
    mFactor = Engine::Mathf::Clamp01(mFactor);
    Sample(mFactor, true);
    // Disabled before the listeners run, so one that restarts this tween leaves it enabled.
    set_enabled(false);
    onFinished.Invoke();
    return;
  }
  Sample(mFactor, false);
}

void PropertyTween::VisitFields(Engine::FieldVisitor& v) {
  v("method", method);
  v("style", style);
  v("animationCurve", animationCurve);
  v("ignoreTimeScale", ignoreTimeScale);
  v("delay", delay);
  v("duration", duration);
  v("onFinished", onFinished);
}
