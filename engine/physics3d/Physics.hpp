#pragma once
#include <cstdint>
#include <limits>

#include "engine/maths/Vector3.hpp"
#include "engine/physics3d/QueryTriggerInteraction.hpp"
#include "engine/physics3d/RaycastHit.hpp"

// The current World's 3D raycast, against the box colliders enabled on active objects (not pending
// destroy) whose layer is in the mask. A box is met where the ray enters it, at a distance in
// [0, maxDistance]; a ray that starts inside a box does not meet it. The nearest box wins, ties by
// instance id. A zero direction meets nothing. Main thread only.
namespace Engine::Physics {

inline constexpr int32_t IgnoreRaycastLayer = 1 << 2;
inline constexpr int32_t DefaultRaycastLayers = ~IgnoreRaycastLayer;
inline constexpr int32_t AllLayers = ~0;

bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = std::numeric_limits<float>::infinity(),
             int32_t layerMask = DefaultRaycastLayers,
             QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::Collide);
// Also fills hitInfo: the hit, or the empty hit.
bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hitInfo,
             float maxDistance = std::numeric_limits<float>::infinity(), int32_t layerMask = DefaultRaycastLayers,
             QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::Collide);

}  // namespace Engine::Physics
