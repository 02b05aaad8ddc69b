/*
 * Numbers the phases of a touch from 0 (Began) to 4 (Canceled).
 */
#pragma once
#include <cstdint>

namespace Engine {

enum class TouchPhase : int32_t { Began, Moved, Stationary, Ended, Canceled };

}  // namespace Engine
