#pragma once

#include <cstdint>

namespace Engine {

// How an aspect-ratio fitter sizes its rect: not at all, one axis from the other, or the whole rect
// inside (fit) or around (envelope) its parent.
enum class AspectMode : int32_t { None = 0, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

}  // namespace Engine
