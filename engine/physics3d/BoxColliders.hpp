#pragma once
#include <vector>

namespace Engine {

class BoxCollider;

// The box colliders enabled on active objects in the current World, in no particular order; the
// colliders add themselves when enabled and leave when disabled.
std::vector<BoxCollider*>& EnabledBoxColliders();

}  // namespace Engine
