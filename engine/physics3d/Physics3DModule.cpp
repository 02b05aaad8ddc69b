/*
 * Keeps the collider's type out of the header, so callers need only the registry.
 */
#include "engine/physics3d/Physics3DModule.hpp"

#include "engine/core/ComponentRegistry.hpp"
#include "engine/physics3d/BoxCollider.hpp"

namespace Engine {

void RegisterPhysics3DComponents(ComponentRegistry& registry) { registry.Register<BoxCollider>("BoxCollider"); }

}  // namespace Engine
