/*
 * Hands moves and time reads to the wrapped timeline with times mirrored. It keeps no time of its
 * own, so moving either one moves both.
 */
#include "External/Services/Utils/Runtime/FunTween/TweenTimelineReversed.hpp"

namespace Fablet::engine::Tween::fun_tween {

void TweenTimelineReversed::setRelativeTimePassed(float previousTimePassed, float timePassed, bool playingForwards,
                                                  bool applyEffectsForRelativeTweens, bool exitTween, bool isReset) {
  const float d = duration();
  // With a duration of 2, a forward move from 0.5 to 0.8 reaches the original as a backward move
  // from 1.5 to 1.2.
  original_->setRelativeTimePassed(d - previousTimePassed, d - timePassed, !playingForwards,
                                   applyEffectsForRelativeTweens, exitTween, isReset);
}

bool TweenTimelineReversed::asApplyStateAt(IApplyStateAt*& applier) {
  // Gives itself, not the original's applier, so that the time is still mirrored.
  applier = this;
  return true;
}

void TweenTimelineReversed::applyStateAt(float time) { original_->applyStateAt(duration() - time); }

float TweenTimelineReversed::timePassed() const { return duration() - original_->timePassed(); }

void TweenTimelineReversed::setTimePassed(float timePassed, bool applyEffectsForRelativeTweens) {
  original_->setTimePassed(duration() - timePassed, applyEffectsForRelativeTweens);
}

}  // namespace Fablet::engine::Tween::fun_tween
