/*
 * Runs one animation from its first advance to its end. Advance and Kill with complete share the
 * order StartOnce, Apply, Finish, so the start is read before a value is written, even when the
 * tween is completed before its first frame.
 */
#include "packages/tweening/Tween.hpp"

#include <algorithm>
#include <utility>

namespace Tweening {

Tween& Tween::SetTarget(Engine::Handle<Engine::Object> target) {
  target_ = std::move(target);
  hasTarget_ = true;
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
  ignoreTimeScale_ = ignore;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
  onComplete_ = std::move(action);
  return *this;
}

void Tween::Kill(bool complete) {
  if (!active_) return;
  if (!complete) {
    active_ = false;
    return;
  }
  StartOnce();
  Apply(1);
  Finish();
}

void Tween::Advance(float scaledDt, float unscaledDt) {
  if (!active_) return;
  if (hasTarget_ && !target_.alive()) {
    active_ = false;
    return;
  }
  StartOnce();
  elapsed_ += ignoreTimeScale_ ? unscaledDt : scaledDt;
  float t = duration_ > 0 ? std::min(elapsed_ / duration_, 1.0f) : 1.0f;
  // Bypasses the easing at the end, so Apply receives exactly 1.
  Apply(t >= 1 ? 1 : Evaluate(ease_, t));
  if (t >= 1) Finish();
}

void Tween::StartOnce() {
  if (started_) return;
  started_ = true;
  Startup();
}

void Tween::Finish() {
  active_ = false;
  if (onComplete_) {
    // Moved out before the call, so an action that sets a new OnComplete does not destroy the
    // function being run.
    auto action = std::move(onComplete_);
    action();
  }
}

}  // namespace Tweening
