#pragma once
#include <functional>
#include <memory>

#include "External/Services/Utils/Runtime/Functional/Async/IEngineTimeContext.hpp"
#include "External/Services/Utils/Runtime/Functional/Async/IRoutine.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "support/TimeSpan.hpp"

// Repeating schedules on a time context. Each returns a TimeContextEveryDurationRoutine; disposing it
// ends the schedule for good. An empty context throws NullReferenceException.
namespace Fablet::core::concurrent::TimeContextExts {

// Runs the action after firstDelay, then again after each span it returns, until it returns None.
std::shared_ptr<IRoutine> Every(const std::shared_ptr<IEngineTimeContext>& tc, Support::TimeSpan firstDelay,
                                std::function<Quillon::Services::Functional::Option<Support::TimeSpan>()> action);
// Runs the action after each calculateDelay() (asked once for the first delay and once after every
// run), until the routine is disposed.
std::shared_ptr<IRoutine> EveryForever(const std::shared_ptr<IEngineTimeContext>& tc,
                                       std::function<Support::TimeSpan()> calculateDelay, std::function<void()> action);
// As EveryForever, until the action returns false.
std::shared_ptr<IRoutine> Every(const std::shared_ptr<IEngineTimeContext>& tc,
                                std::function<Support::TimeSpan()> calculateDelay, std::function<bool()> action);

}  // namespace Fablet::core::concurrent::TimeContextExts
