#include "engine/cameras/CameraModule.hpp"

#include "engine/cameras/Camera.hpp"
#include "engine/core/ComponentRegistry.hpp"

namespace Engine {

void RegisterCameraComponents(ComponentRegistry& registry) { registry.Register<Camera>("Camera"); }

}  // namespace Engine
