/*
 * Numbers the light kinds explicitly, so reordering them changes no value.
 */
#pragma once
#include <cstdint>

namespace Engine {

enum class LightType : int32_t { Spot = 0, Directional = 1, Point = 2, Area = 3 };

}  // namespace Engine
