#pragma once
#include <cstdint>

namespace Tweening {

// The shape of a tween's progress over its duration.
enum class Ease : int32_t { Linear = 0, OutQuad = 1, InOutQuad = 2 };

// The eased progress for a linear progress t in [0, 1]; 0 and 1 map to themselves.
float Evaluate(Ease ease, float t);

}  // namespace Tweening
