/*
 * Wraps four readings of the engine's clocks as Duration values; the shared contexts keep pointers
 * to these functions, so each call reads the time afresh.
 */
#include "External/Services/Utils/Runtime/Functional/Async/EngineTimeContexts.hpp"

#include "engine/core/Time.hpp"

namespace Fablet::core::concurrent::EngineTimeContexts::detail {

Duration ScaledTime() { return Duration(Engine::Time::time()); }
Duration UnscaledTime() { return Duration(Engine::Time::unscaledTime()); }
Duration FixedTime() { return Duration(Engine::Time::fixedTime()); }
Duration RealTime() { return Duration(Engine::Time::realtimeSinceStartup()); }

}  // namespace Fablet::core::concurrent::EngineTimeContexts::detail
