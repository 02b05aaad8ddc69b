/*
 * Looks up the state of an animation component's default clip, and switches such a component off
 * once the frame has ended.
 */
#include "External/Services/Utils/Runtime/OptiAnimationSteps.hpp"

#include "engine/core/YieldInstruction.hpp"
#include "support/Exceptions.hpp"

namespace Quillon::Services::Utils::OptiAnimationSteps {

std::shared_ptr<Engine::AnimationState> DefaultClipState(const Engine::Handle<Engine::Animation>& animation) {
  Engine::AnimationClip* clip = animation->clip();
  // A missing default clip and a clip without a state under its name both give null, so one check
  // covers them.
  std::shared_ptr<Engine::AnimationState> state = clip ? (*animation)[clip->name()] : nullptr;
  if (!state) throw Support::NullReferenceException();
  return state;
}

Engine::Routine DisableAtEndOfFrame(Engine::Handle<Engine::Animation> animation) {
  co_yield Engine::WaitForEndOfFrame{};
  // Tested after the wait because the component may have been destroyed meanwhile.
  if (animation) animation->set_enabled(false);
}

}  // namespace Quillon::Services::Utils::OptiAnimationSteps
