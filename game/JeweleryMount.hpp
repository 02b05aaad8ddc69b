#pragma once
#include <string_view>

#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"
#include "game/MountRefactor.hpp"

namespace Engine {
class ParticleSystem;
}

// Jewellery: sparkles for 0.3 s when put on (the emission of its child "Particle").
class JeweleryMount : public MountRefactor {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "JeweleryMount";

  static constexpr float kSparkleSeconds = 0.3f;

  Engine::Handle<Engine::ParticleSystem> m_Particle;

  // The child "Particle"'s emission found and switched off, then the base start.
  void Start() override;
  // The base visual, then the emission on for 0.3 s.
  void ApplyMountVisual(CharacterTrigger* trigger) override;

 private:
  Engine::Routine Sparkle();
};
