#pragma once
#include <cstdint>

namespace Engine::Async {

// The clock a delay runs on: scaled time (stands still at time scale 0), unscaled time, or real time
// (which also counts the time that passes between frames while paused).
enum class Clock : int32_t { Scaled, Unscaled, Realtime };

}  // namespace Engine::Async
