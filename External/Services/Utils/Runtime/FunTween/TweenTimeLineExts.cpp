/*
 * Free functions that drive a timeline through its interface, whichever implementation is behind
 * it. Time changes go through setTimePassed, resets give setRelativeTimePassed an explicit full
 * sweep, and the apply functions evaluate a state at one end.
 */
#include "External/Services/Utils/Runtime/FunTween/TweenTimeLineExts.hpp"

#include "External/Services/Utils/Runtime/FunTween/TweenTimelineReversed.hpp"
#include "support/Exceptions.hpp"

namespace Fablet::engine::Tween::fun_tween::TweenTimeLineExts {
bool isAtZero(const std::shared_ptr<ITweenTimeline>& ts) { return Support::NotNull(ts)->timePassed() == 0; }

bool isAtDuration(const std::shared_ptr<ITweenTimeline>& ts) { return Support::NotNull(ts)->timePassed() == ts->duration(); }

std::shared_ptr<ITweenTimeline> reversed(const std::shared_ptr<ITweenTimeline>& ts) {
  // Unwrapping keeps wrappers from nesting: reversing twice gives back the same timeline object.
  if (auto mirror = std::dynamic_pointer_cast<TweenTimelineReversed>(Support::NotNull(ts)))
    return mirror->original();
  return std::make_shared<TweenTimelineReversed>(ts);
}

std::shared_ptr<TweenTimeline::Builder> singleBuilder(std::shared_ptr<TweenTimelineElement> element) {
  auto builder = TweenTimeline::Builder::create();
  builder->append(std::move(element));
  return builder;
}

std::shared_ptr<TweenTimeline> single(std::shared_ptr<TweenTimelineElement> element) {
  return TweenTimeline::single(std::move(element), 0);
}

void update(const std::shared_ptr<ITweenTimeline>& element, float deltaTime) {
  auto& timeline = *Support::NotNull(element);
  // The sum is passed on as it is; keeping it within range is left to setTimePassed.
  if (deltaTime != 0) timeline.setTimePassed(timeline.timePassed() + deltaTime, true);
}

void applyAtStart(const std::shared_ptr<ITweenTimeline>& tt) { Support::NotNull(tt)->applyStateAt(0); }

void applyAtEnd(const std::shared_ptr<ITweenTimeline>& tt) { Support::NotNull(tt)->applyStateAt(tt->duration()); }

void resetAllElementsToStart(const std::shared_ptr<ITweenTimeline>& tt) {
  // The sweep starts at the duration whatever the current time is, so elements the timeline has
  // not reached are reset too.
  Support::NotNull(tt)->setRelativeTimePassed(tt->duration(), 0, false, false, false, true);
}

void resetAllElementsToEnd(const std::shared_ptr<ITweenTimeline>& tt) {
  // The mirror of the reset above, with 0 as the previous time and the direction forwards.
  Support::NotNull(tt)->setRelativeTimePassed(0, tt->duration(), true, false, false, true);
}

}  // namespace Fablet::engine::Tween::fun_tween::TweenTimeLineExts
