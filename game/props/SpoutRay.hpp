#pragma once
#include "engine/core/LayerMask.hpp"
#include "engine/maths/Vector3.hpp"

namespace Engine {
class GameObject;
}

// What stands under a spout: the object of the first collider on the mask that a ray from 0.1 below
// the spout, straight down and 0.5 long, meets; null when it meets none. Shared by every machine and
// vessel that pours.
Engine::GameObject* ObjectUnderSpout(Engine::Vector3 spout, Engine::LayerMask mask);
