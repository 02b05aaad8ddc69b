#pragma once

namespace Engine {
class Animation;
class AnimationClip;
}  // namespace Engine

namespace Exts::AnimationExts {

// Adds the clip under its own name when the component has no clip of that name, then plays that name.
void Play(Engine::Animation& animation, Engine::AnimationClip& clip);

}  // namespace Exts::AnimationExts
