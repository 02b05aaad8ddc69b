#pragma once
#include <cstdint>

namespace Tweening {

// How a rotation tween reaches its end: Fast takes the shortest way between the two orientations.
enum class RotateMode : int32_t { Fast = 0 };

}  // namespace Tweening
