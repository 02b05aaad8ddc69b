#pragma once
#include <string_view>

#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"
#include "game/SnapperHolder.hpp"
#include "game/SoundType.hpp"

namespace Engine {
class ParticleSystem;
}

// A drinks machine's cup slot: a cup snapped in fills with the spout's colour, 0.01 a rendered frame
// (101 frames), after 1.9 s under a parent named "CoffeMashine" and 0.5 s under any other; taking
// the cup out does not stop it. Main thread only.
class DrinksMashineSnapperHolder : public SnapperHolder {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "DrinksMashineSnapperHolder";

  static constexpr float kMoveSeconds = 0.3f;
  static constexpr float kCoffeeWaitSeconds = 1.9f;
  static constexpr float kWaitSeconds = 0.5f;
  static constexpr float kFillStep = 0.01f;
  static constexpr std::string_view kCoffeeMachineName = "CoffeMashine";

  // Plays the machine's animation (and m_AnimationSound) instead of a fill sound.
  bool m_Animate = false;
  SoundType m_AnimationSound = SoundType::CoffeMashine;
  SoundType m_FillSound = SoundType::CoffeMashine2;
  // The spout; its start colour is the drink's.
  Engine::Handle<Engine::ParticleSystem> m_Particle;

  // The spout's emission off, then the slot's start.
  void Start() override;
  // Parents g to the slot and moves it over 0.3 s, ease-in-out, until its bottom lies at the slot's
  // position + offset and 0.1 in front; then the fill routine for it.
  void MoveToHolder(Engine::GameObject* g, Engine::Vector3 offset, bool withSound) override;

  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  Engine::Routine EnableParticles(Engine::Handle<Engine::GameObject> cup);
  void SpoutOn(bool on);
};
