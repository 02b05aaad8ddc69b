#pragma once
#include <cstdint>

namespace Engine {

// How a body would take part in a simulation; the engine simulates nothing, but trigger pairing and
// callers read it.
enum class RigidbodyType2D : int32_t { Dynamic = 0, Kinematic = 1, Static = 2 };

}  // namespace Engine
