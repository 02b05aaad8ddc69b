#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"

namespace Engine {
class Animation;
}

// Each time it is enabled, starts the first state of its object's legacy animation at a random time
// of its length and a random speed from 0.8 to 1.15, so that equal props do not move in step.
// Nothing without an animation or a state. Main thread only.
class AnimationRandomStart : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "AnimationRandomStart";

  static constexpr float kMinSpeed = 0.8f, kMaxSpeed = 1.15f;

  Engine::Handle<Engine::Animation> anim;

  void OnEnable() override;
};
