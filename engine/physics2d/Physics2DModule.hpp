#pragma once

namespace Engine {

class ComponentRegistry;

// Registers Rigidbody2D by name, so that scenes and AddComponent("Rigidbody2D") find it.
void RegisterPhysics2DComponents(ComponentRegistry& registry);

}  // namespace Engine
