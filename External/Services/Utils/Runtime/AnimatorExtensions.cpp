/*
 * Freezes an animator on a still pose and releases it again.
 */
#include "External/Services/Utils/Runtime/AnimatorExtensions.hpp"

#include "engine/animation/Animator.hpp"

namespace Exts::AnimatorExtensions {

void StopAnimator(Engine::Animator& animator, int32_t layer) {
  animator.StartPlayback();
  animator.Play(animator.GetCurrentAnimatorStateInfo(layer).fullPathHash, layer, 0.0f);
  // The zero-step update applies the restarted state now; it has to come before the animator is
  // disabled.
  animator.Update(0.0f);
  animator.set_enabled(false);
}

void StartAnimator(Engine::Animator& animator) {
  animator.set_enabled(true);
  animator.StopPlayback();
}

}  // namespace Exts::AnimatorExtensions
