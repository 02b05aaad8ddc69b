/*
 * Maps a TimeScale to an engine reading, a frame step or a shared time context, through three
 * separate switches that keep no state. A new member has to be added to all three, or it ends in
 * ThrowUnknown at run time.
 */
#include "External/Services/Utils/Runtime/Functional/Async/TimeScaleExts.hpp"

#include "External/Services/Utils/Runtime/Functional/Async/EngineTimeContexts.hpp"
#include "engine/core/Time.hpp"
#include "support/Exceptions.hpp"
#include "support/Format.hpp"

namespace Fablet::core::concurrent::TimeScaleExts {

namespace {

// Being noreturn, it lets the default branches end functions that must return a value.
[[noreturn]] void ThrowUnknown(TimeScale ts) {
  throw Support::ArgumentOutOfRangeException(
      "ts", Support::Format("Specified argument was out of the range of valid values. Actual value was {0}.", ts));
}

}  // namespace

float Now(TimeScale ts) {
  switch (ts) {
    case TimeScale::Realtime:
      return Engine::Time::realtimeSinceStartup();
    case TimeScale::Scaled:
      return Engine::Time::time();
    case TimeScale::FixedTime:
      return Engine::Time::fixedTime();
    case TimeScale::UnscaledTime:
      return Engine::Time::unscaledTime();
    // Reachable, because a cast can put any int32_t into the enum, such as 7.
    default:
      ThrowUnknown(ts);
  }
}

float Delta(TimeScale ts) {
  switch (ts) {
    // These two share a step although Now reads different clocks for them.
    case TimeScale::Realtime:
    case TimeScale::UnscaledTime:
      return Engine::Time::unscaledDeltaTime();
    case TimeScale::Scaled:
      return Engine::Time::deltaTime();
    case TimeScale::FixedTime:
      return Engine::Time::fixedDeltaTime();
    default:
      ThrowUnknown(ts);
  }
}

std::shared_ptr<IEngineTimeContext> AsContext(TimeScale ts) {
  switch (ts) {
    case TimeScale::Realtime:
      return EngineTimeContexts::realTime;
    // The default TimeScale of a RoutineInterval leads here, so such an interval runs on playMode.
    case TimeScale::Scaled:
      return EngineTimeContexts::playMode;
    case TimeScale::FixedTime:
      return EngineTimeContexts::fixedTime;
    case TimeScale::UnscaledTime:
      return EngineTimeContexts::unscaledTime;
    default:
      ThrowUnknown(ts);
  }
}

}  // namespace Fablet::core::concurrent::TimeScaleExts
