#pragma once
#include "engine/maths/Vector3.hpp"

namespace Tamo::Services::Sound::AudioDistanceMethods {

// The one provided distance method: full volume at any distance.
inline float Distance_OnDistance_AudioMethod(Engine::Vector3 /*position*/, float /*distance*/) { return 1.0f; }

}  // namespace Tamo::Services::Sound::AudioDistanceMethods
