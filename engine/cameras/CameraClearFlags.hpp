#pragma once
#include <cstdint>

namespace Engine {

// What a camera clears its target to before drawing.
enum class CameraClearFlags : int32_t { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

}  // namespace Engine
