/*
 * Brings up the render module first, then registers Camera under its text name in the registry
 * that the world itself holds.
 */
#include "engine/cameras/CameraModule.hpp"

#include "engine/cameras/Camera.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/World.hpp"
#include "engine/render/RenderModule.hpp"

namespace Engine {

void RegisterCameraComponents(ComponentRegistry& registry) { registry.Register<Camera>("Camera"); }

void RegisterCameraModule(World& world) {
  RegisterRenderModule(world);
  RegisterCameraComponents(world.registry());
}

}  // namespace Engine
