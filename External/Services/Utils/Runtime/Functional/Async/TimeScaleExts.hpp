#pragma once
#include <memory>

#include "External/Services/Utils/Runtime/Functional/Async/IEngineTimeContext.hpp"
#include "External/Services/Utils/Runtime/Functional/Async/TimeScale.hpp"

// The engine clock behind each TimeScale. A value outside the four members throws
// ArgumentOutOfRangeException for the parameter "ts".
namespace Fablet::core::concurrent::TimeScaleExts {

// The clock's reading in seconds.
float Now(TimeScale ts);
// The clock's last frame step in seconds; real time steps as unscaled time does.
float Delta(TimeScale ts);
// The shared context of EngineTimeContexts.
std::shared_ptr<IEngineTimeContext> AsContext(TimeScale ts);

}  // namespace Fablet::core::concurrent::TimeScaleExts
