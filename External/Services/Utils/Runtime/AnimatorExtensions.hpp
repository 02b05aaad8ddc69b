#pragma once
#include <cstdint>

namespace Engine {
class Animator;
}

namespace Exts::AnimatorExtensions {

// Freezes the animator on the first frame of the layer's current state: playback mode, the state
// restarted at time 0 and evaluated once with a zero step, then the animator disabled.
void StopAnimator(Engine::Animator& animator, int32_t layer = 0);
// Undoes StopAnimator: enables the animator and leaves playback mode.
void StartAnimator(Engine::Animator& animator);

}  // namespace Exts::AnimatorExtensions
