/*
 * Maps time in the outer timeline to time in another player's timeline and forwards every move to
 * it. duration() sets how long the element lasts outside, and convertTime() scales by the ratio of
 * the nested length to that length, so both must agree on the same settings.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/manager/NestedTweenManager.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

float NestedTweenManager::duration() const {
  if (_customDuration) return _duration;
  if (!_target.alive()) return 1;
  // At _timeScale 2 a nested 6 s lasts 3 s here; 0 is caught before the division.
  return _timeScale == 0 ? 0 : _target->timeline()->duration() / _timeScale;
}

void NestedTweenManager::trySetDuration(float duration) {
  if (_customDuration) _duration = duration;
}

float NestedTweenManager::convertTime(float elementTime) const {
  if (!_target.alive()) return elementTime;
  const float nested = _target->timeline()->duration();
  const float length = duration();
  // With 3 s here and 6 s nested, time 1 becomes 2, or 4 when reversed.
  const float t = length == 0 ? (elementTime >= 0 ? nested : 0) : elementTime / length * nested;
  return _reversed ? nested - t : t;
}

void NestedTweenManager::applyStateAt(float time) { _target->timeline()->set_timePassed(convertTime(time)); }

void NestedTweenManager::setRelativeTimePassed(float previousTimePassed, float timePassed, bool playingForwards,
                                               bool applyEffectsForRelativeTweens, bool exitTween, bool isReset) {
  // Reversed times fall as outer time rises, so the direction flips with them.
  _target->timeline()->setRelativeTimePassed(convertTime(previousTimePassed), convertTime(timePassed),
                                             playingForwards != _reversed, applyEffectsForRelativeTweens, exitTween,
                                             isReset);
}

void NestedTweenManager::VisitFields(Engine::FieldVisitor& v) {
  SerializedTweenerV2Base::VisitFields(v);
  v("_customDuration", _customDuration);
  v("_reversed", _reversed);
  v("_duration", _duration);
  v("_timeScale", _timeScale);
}

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
