#pragma once

namespace Engine {

class ComponentRegistry;

// Registers Rigidbody2D and BoxCollider2D by name, so that scenes and AddComponent("Rigidbody2D") find them.
void RegisterPhysics2DComponents(ComponentRegistry& registry);

}  // namespace Engine
