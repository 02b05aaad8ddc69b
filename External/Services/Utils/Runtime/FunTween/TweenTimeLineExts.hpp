#pragma once
#include <memory>

#include "External/Services/Utils/Runtime/FunTween/TweenTimeline.hpp"
#include "External/Services/Utils/Runtime/FunTween/TweenTimelineElement.hpp"

// Operations on any timeline. Empty pointers throw NullReferenceException.
namespace Fablet::engine::Tween::fun_tween::TweenTimeLineExts {

// Exact comparisons, no tolerance.
bool isAtZero(const std::shared_ptr<ITweenTimeline>& ts);
bool isAtDuration(const std::shared_ptr<ITweenTimeline>& ts);
// The wrapped timeline of a reversed one, else a new reversed wrapper.
std::shared_ptr<ITweenTimeline> reversed(const std::shared_ptr<ITweenTimeline>& ts);
std::shared_ptr<TweenTimeline::Builder> singleBuilder(std::shared_ptr<TweenTimelineElement> element);
std::shared_ptr<TweenTimeline> single(std::shared_ptr<TweenTimelineElement> element);
// Moves the time by deltaTime with relative effects; a zero delta does nothing.
void update(const std::shared_ptr<ITweenTimeline>& element, float deltaTime);
void applyAtStart(const std::shared_ptr<ITweenTimeline>& tt);
void applyAtEnd(const std::shared_ptr<ITweenTimeline>& tt);
// Sweeps every element to its start (backwards) or end (forwards) without relative effects, as a reset.
void resetAllElementsToStart(const std::shared_ptr<ITweenTimeline>& tt);
void resetAllElementsToEnd(const std::shared_ptr<ITweenTimeline>& tt);

}  // namespace Fablet::engine::Tween::fun_tween::TweenTimeLineExts
