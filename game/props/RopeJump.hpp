#pragma once
#include <string_view>

#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "game/props/SelfAnimating.hpp"

namespace Engine {
class AudioSource;
}

// The jump rope: while held it swings with its sound and its two particle children; lying on the
// ground its animator's "OnGround" is on. Main thread only.
class RopeJump : public SelfAnimating {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "RopeJump";

  static constexpr std::string_view kParticle1 = "Particle1", kParticle2 = "Particle2", kOnGround = "OnGround";

  // Found at start.
  Engine::Handle<Engine::GameObject> m_Particle1;
  Engine::Handle<Engine::GameObject> m_Particle2;

  // The self-animating start, the particles, and "OnGround" on as the landing action.
  void Start() override;
  // "OnGround" off, then the gravity object's down.
  void ActionDown(Engine::Vector3 mousePosition) override;
  // Its source plays, the self-animating step, both particles on.
  void ApplyMountVisual(CharacterTrigger* trigger) override;
  // Its source stops, the self-animating step, both particles off.
  void ResetVisual(CharacterTrigger* trigger) override;

 private:
  void ShowParticles(bool value);
  Engine::AudioSource* Source() const;
};
