#pragma once

namespace Engine {

class ComponentRegistry;

// Registers BoxCollider by name, so that scenes and AddComponent("BoxCollider") find it.
void RegisterPhysics3DComponents(ComponentRegistry& registry);

}  // namespace Engine
