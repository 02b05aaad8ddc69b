#pragma once
#include <cstdint>

namespace Engine {

// The pixel format a texture declares; the pixels themselves are always kept as RGBA8.
enum class TextureFormat : int32_t { Alpha8 = 1, RGB24 = 3, RGBA32 = 4, ARGB32 = 5, RGB565 = 7, RGBAFloat = 20 };

}  // namespace Engine
