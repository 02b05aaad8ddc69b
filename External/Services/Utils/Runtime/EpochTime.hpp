#pragma once
#include <cstdint>

namespace EpochTime {

// Whole seconds from 1970-01-01 00:00:00 UTC to now on the engine's wall clock (Engine::WallClock,
// which a test or the runner may pin), the fraction dropped; saturates at the 32-bit limit (after
// 2038-01-19 03:14:07 UTC).
int32_t GetTime();

}  // namespace EpochTime
