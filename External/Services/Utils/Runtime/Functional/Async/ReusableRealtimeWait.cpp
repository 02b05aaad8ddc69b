/*
 * Init fixes an end time on the real-time clock and keepWaiting compares against it; reaching it
 * exactly ends the wait.
 */
#include "External/Services/Utils/Runtime/Functional/Async/ReusableRealtimeWait.hpp"

#include "engine/core/Time.hpp"

namespace Fablet::core::concurrent {

void ReusableRealtimeWait::Init() { finishTime = Engine::Time::realtimeSinceStartup() + time; }

bool ReusableRealtimeWait::keepWaiting() const { return Engine::Time::realtimeSinceStartup() < finishTime; }

}  // namespace Fablet::core::concurrent
