/*
 * Plays a clip by name; a different clip already held under that name is played instead of the one
 * passed.
 */
#include "External/Services/Utils/Runtime/AnimationExts.hpp"

#include "engine/animation/Animation.hpp"

namespace Exts::AnimationExts {

void Play(Engine::Animation& animation, Engine::AnimationClip& clip) {
  if (!animation.GetClip(clip.name())) animation.AddClip(&clip, clip.name());
  animation.Play(clip.name());
}

}  // namespace Exts::AnimationExts
