#pragma once

namespace Engine {

class ComponentRegistry;

// Registers Camera by name, so that scenes and AddComponent("Camera") find it.
void RegisterCameraComponents(ComponentRegistry& registry);

}  // namespace Engine
