#pragma once

namespace Engine {

class ComponentRegistry;
class World;

// Registers Camera by name, so that scenes and AddComponent("Camera") find it.
void RegisterCameraComponents(ComponentRegistry& registry);
// The render module (RegisterRenderModule) and the camera components, for the current World.
void RegisterCameraModule(World& world);

}  // namespace Engine
