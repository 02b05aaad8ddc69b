/*
 * Fixes a start and an end on a time context's clock, then turns later readings of that clock into
 * progress. MoveNext must come before Current: it stores the reading that Current scales and
 * decides whether there is another value.
 */
#include "External/Services/Utils/Runtime/Functional/Async/RoutineInterval.hpp"

#include <algorithm>
#include <utility>

#include "External/Services/Utils/Runtime/Functional/Async/TimeScaleExts.hpp"
#include "External/Services/Utils/Runtime/Functional/RecordEquality.hpp"
#include "External/Services/Utils/Runtime/Functional/RecordText.hpp"
#include "support/Exceptions.hpp"

namespace Fablet::core::concurrent {

RoutineInterval::RoutineInterval(Duration duration, TimeScale timeScale, bool alwaysFinish)
    : RoutineInterval(duration, TimeScaleExts::AsContext(timeScale), alwaysFinish) {}

// The start is read through the member, since the parameter has been moved from by then; this
// relies on timeContext_ being declared before startTime_.
RoutineInterval::RoutineInterval(Duration duration, std::shared_ptr<IEngineTimeContext> timeContext, bool alwaysFinish)
    : timeContext_(Support::NotNull(std::move(timeContext))),
      startTime_(timeContext_->passedSinceStartup()),
      endTime_(startTime_ + duration),
      alwaysFinish_(alwaysFinish) {}

RoutineInterval::RoutineInterval(std::shared_ptr<IEngineTimeContext> timeContext, Duration startTime, Duration endTime,
                                 bool alwaysFinish)
    : timeContext_(std::move(timeContext)), startTime_(startTime), endTime_(endTime), alwaysFinish_(alwaysFinish) {}

bool RoutineInterval::Equals(const RoutineInterval& other) const { return TamoAnalyzer::RecordEquals(*this, other); }

int32_t RoutineInterval::GetHashCode() const { return TamoAnalyzer::RecordGetHashCode(*this); }

std::string RoutineInterval::ToString() const { return TamoAnalyzer::RecordToString(*this); }

bool RoutineIntervalEnumerator::MoveNext() {
  curTime = Duration(Support::NotNull(interval.timeContext())->passedSinceStartup());
  if (!interval.alwaysFinish()) return curTime <= interval.endTime();
  // The old flag is returned, so the step that reaches the end still counts once. For a span of 0s
  // to 1s read at 0.5, 1.2 and 1.3, this gives 0.5, 1, then stops; without alwaysFinish it stops
  // at 1.2.
  bool wasFinished = finished;
  if (curTime >= interval.endTime()) finished = true;
  return !wasFinished;
}

float RoutineIntervalEnumerator::Current() const {
  float start = interval.startTime().totalSeconds();
  float end = interval.endTime().totalSeconds();
  // Avoids dividing zero by zero, whose NaN the clamp would let through.
  if (start == end) return 0.0f;
  return std::clamp((curTime.totalSeconds() - start) / (end - start), 0.0f, 1.0f);
}

}  // namespace Fablet::core::concurrent
