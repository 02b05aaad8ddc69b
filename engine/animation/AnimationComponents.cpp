/*
 * Ties names and file endings to the animation types, so that data can refer to them by text.
 */
#include "engine/animation/AnimationComponents.hpp"

#include "engine/animation/Animation.hpp"
#include "engine/animation/AnimationClip.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorController.hpp"
#include "engine/animation/ParticleSystem.hpp"
#include "engine/animation/VideoClip.hpp"
#include "engine/animation/VideoPlayer.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/data/TypeRegistry.hpp"
#include "engine/scenes/AssetKinds.hpp"

namespace Engine {

void RegisterAnimationComponents(ComponentRegistry& registry) {
  registry.Register<Animator>("Animator");
  registry.Register<Animation>("Animation");
  registry.Register<ParticleSystem>("ParticleSystem");
  registry.Register<VideoPlayer>("VideoPlayer");
  // The components go to the registry passed in, but the clip type and the loaders go to whatever
  // current() returns, so the intended world must be current during this call.
  TypeRegistry<AssetObject>::current().Register<AnimationClip>("AnimationClip");
  AssetKinds::current().Register(".anim.json", AnimationClip::Load);
  AssetKinds::current().Register(".controller.json", AnimatorController::Load);
  AssetKinds::current().Register(".video.json", VideoClip::Load);
}

}  // namespace Engine
