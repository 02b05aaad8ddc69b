/*
 * Runs the modules' registration calls for one World, cameras first and drawing last. Some take
 * the World itself, others only its component registry. The two script-step calls take neither, so
 * what they register is not handed to them through this World.
 */
#include "engine/registration/RegisterEngineComponents.hpp"

#include "engine/animation/AnimationComponents.hpp"
#include "engine/audio/RegisterAudio.hpp"
#include "engine/cameras/CameraModule.hpp"
#include "engine/core/World.hpp"
#include "engine/drawing/DrawingModule.hpp"
#include "engine/physics2d/Physics2DModule.hpp"
#include "engine/physics3d/Physics3DModule.hpp"
#include "engine/ports/DebugPanelSteps.hpp"
#include "engine/ui/UiModule.hpp"
#include "engine/ui/UiScriptSteps.hpp"

namespace Engine {

void RegisterEngineComponents(World& world) {
  RegisterCameraModule(world);
  RegisterAnimationComponents(world.registry());
  RegisterPhysics2DModule(world);
  RegisterPhysics3DComponents(world.registry());
  RegisterAudio(world.registry());
  RegisterUiComponents(world.registry());
  RegisterUiScriptSteps();
  Ports::RegisterDebugPanelSteps();
  RegisterDrawingModule(world);
}

}  // namespace Engine
