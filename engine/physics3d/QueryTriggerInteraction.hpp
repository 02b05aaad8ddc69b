#pragma once
#include <cstdint>

namespace Engine {

// Whether a 3D query meets trigger colliders.
enum class QueryTriggerInteraction : int32_t { Ignore = 1, Collide = 2 };

}  // namespace Engine
