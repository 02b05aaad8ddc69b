/*
 * Reduces the forms of repeating schedule to one, an action that returns the next span or None,
 * and hands it to TimeContextEveryDurationRoutine.
 */
#include "External/Services/Utils/Runtime/Functional/Async/TimeContextExts.hpp"

#include <utility>

#include "External/Services/Utils/Runtime/Functional/Async/TimeContextEveryDurationRoutine.hpp"

namespace Fablet::core::concurrent::TimeContextExts {

using Quillon::Services::Functional::Option;
using Support::TimeSpan;

std::shared_ptr<IRoutine> Every(const std::shared_ptr<IEngineTimeContext>& tc, TimeSpan firstDelay,
                                std::function<Option<TimeSpan>()> action) {
  return TimeContextEveryDurationRoutine::Start(tc, firstDelay, std::move(action));
}

std::shared_ptr<IRoutine> EveryForever(const std::shared_ptr<IEngineTimeContext>& tc,
                                       std::function<TimeSpan()> calculateDelay, std::function<void()> action) {
  TimeSpan firstDelay = calculateDelay();
  // calculateDelay is copied because the lambda outlives this call; the copy is made after the
  // first delay was asked for, so state held inside the function carries over.
  return Every(tc, firstDelay, [calculateDelay, action = std::move(action)] {
    // The action runs before the delay is asked for, so the delay can depend on what the action
    // changed.
    action();
    return Option<TimeSpan>::Some(calculateDelay());
  });
}

std::shared_ptr<IRoutine> Every(const std::shared_ptr<IEngineTimeContext>& tc,
                                std::function<TimeSpan()> calculateDelay, std::function<bool()> action) {
  TimeSpan firstDelay = calculateDelay();
  return Every(tc, firstDelay, [calculateDelay, action = std::move(action)] {
    // A false result ends the schedule without asking for another delay.
    return action() ? Option<TimeSpan>::Some(calculateDelay()) : Option<TimeSpan>::None;
  });
}

}  // namespace Fablet::core::concurrent::TimeContextExts
