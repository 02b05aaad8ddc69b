#pragma once
#include <cstdint>

namespace Engine {

// How a texture is sampled outside its 0..1 coordinates.
enum class TextureWrapMode : int32_t { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };

}  // namespace Engine
