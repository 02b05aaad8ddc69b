/*
 * Turns the span into a deadline on the unscaled clock when armed; a zero span ends at its first
 * test.
 */
#include "External/Services/Utils/Runtime/Functional/Async/ReusableUnscaledWait.hpp"

#include "engine/core/Time.hpp"

namespace Fablet::core::concurrent {

void ReusableUnscaledWait::Init() { waitTime = Engine::Time::unscaledTime() + time; }

bool ReusableUnscaledWait::keepWaiting() const { return Engine::Time::unscaledTime() < waitTime; }

}  // namespace Fablet::core::concurrent
