#pragma once
#include <cstdint>

namespace Engine::Async {

// Where in the frame a task continuation runs (the frame points of the same names):
// TimeUpdate and Initialization at frame begin, FixedUpdate after each fixed step, EarlyUpdate after
// input, Update after the routines, LateUpdate after the LateUpdate hooks, PostLateUpdate at the end
// of the frame before the destroy sweep.
enum class Phase : int32_t { TimeUpdate, Initialization, EarlyUpdate, FixedUpdate, Update, LateUpdate, PostLateUpdate };

inline constexpr int32_t kPhaseCount = static_cast<int32_t>(Phase::PostLateUpdate) + 1;

}  // namespace Engine::Async
