#pragma once
#include <cstdint>

namespace Engine {

// The colour format a render texture declares; its buffer is always RGBA8.
enum class RenderTextureFormat : int32_t { ARGB32 = 0, Depth = 1, ARGBHalf = 2, RGB565 = 4, Default = 7, R8 = 16 };

}  // namespace Engine
