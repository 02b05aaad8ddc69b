#pragma once
#include <cstdint>

namespace Engine {

// How a renderer is clipped by the sprite masks it overlaps.
enum class SpriteMaskInteraction : int32_t { None = 0, VisibleInsideMask = 1, VisibleOutsideMask = 2 };

}  // namespace Engine
