#pragma once
#include <cstdint>

namespace Engine {

// Simple draws the sprite at its own size; Sliced and Tiled draw it at the renderer's size.
enum class SpriteDrawMode : int32_t { Simple = 0, Sliced = 1, Tiled = 2 };

}  // namespace Engine
