#pragma once
#include <functional>

#include "engine/maths/Vector3.hpp"

namespace Tamo::Services::Sound {

// (world position of the sound, distance parameter) → volume factor; empty means no distance factor.
using AudioControllerDistanceMethod = std::function<float(Engine::Vector3, float)>;

}  // namespace Tamo::Services::Sound
