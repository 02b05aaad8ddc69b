#pragma once
#include <memory>

#include "engine/animation/Animation.hpp"
#include "engine/animation/AnimationState.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"

// Steps that the legacy animation helpers share.
namespace Quillon::Services::Utils::OptiAnimationSteps {

// The play state of the component's default clip. Throws the engine's MissingReferenceError without
// the component and NullReferenceException when it has no default clip.
std::shared_ptr<Engine::AnimationState> DefaultClipState(const Engine::Handle<Engine::Animation>& animation);

// At the end of the frame it runs in, disables the animation component (when it still exists).
Engine::Routine DisableAtEndOfFrame(Engine::Handle<Engine::Animation> animation);

}  // namespace Quillon::Services::Utils::OptiAnimationSteps
