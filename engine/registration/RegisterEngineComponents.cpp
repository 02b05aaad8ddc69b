#include "engine/registration/RegisterEngineComponents.hpp"

#include "engine/animation/AnimationComponents.hpp"
#include "engine/audio/RegisterAudio.hpp"
#include "engine/cameras/CameraModule.hpp"
#include "engine/core/World.hpp"
#include "engine/physics2d/Physics2DModule.hpp"
#include "engine/physics3d/Physics3DModule.hpp"
#include "engine/ui/UiModule.hpp"

namespace Engine {

void RegisterEngineComponents(World& world) {
  RegisterCameraModule(world);
  RegisterAnimationComponents(world.registry());
  RegisterPhysics2DModule(world);
  RegisterPhysics3DComponents(world.registry());
  RegisterAudio(world.registry());
  RegisterUiComponents(world.registry());
}

}  // namespace Engine
