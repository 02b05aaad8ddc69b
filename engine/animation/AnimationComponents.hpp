#pragma once

namespace Engine {

class ComponentRegistry;

// Registers this module with the current World: the components Animator, Animation, ParticleSystem
// and VideoPlayer; AnimationClip as a copyable asset type; and the asset kinds ".anim.json"
// (AnimationClip), ".controller.json" (AnimatorController) and ".video.json" (VideoClip), which
// replace the generic manifest asset for them.
void RegisterAnimationComponents(ComponentRegistry& registry);

}  // namespace Engine
