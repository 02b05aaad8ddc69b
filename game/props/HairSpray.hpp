#pragma once
#include <string_view>

#include "engine/core/Handle.hpp"
#include "engine/core/LayerMask.hpp"
#include "engine/maths/Color.hpp"
#include "game/ArmsUpMount.hpp"

namespace Engine {
class AudioSource;
class ParticleSystem;
}  // namespace Engine

// The hair-colour spray: while held it tints the hair or beard 1 unit to its right (from 0.2 above
// it) towards m_Color, the more the longer it sprays. Main thread only.
class HairSpray : public ArmsUpMount {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "HairSpray";

  static constexpr float kReach = 1;
  static constexpr float kAimHeight = 0.2f;
  // m_Delta grows by the frame time over this for every piece tinted.
  static constexpr float kBlendSlowness = 50;

  Engine::Color m_Color{1, 1, 1, 1};
  // Blend progress of this spraying; 0 at every touch.
  float m_Delta = 0;
  Engine::LayerMask m_CharacterLayer;
  // The emitter of the child "Particle_spray".
  Engine::Handle<Engine::ParticleSystem> m_Particle;
  // The can's own sound source.
  Engine::Handle<Engine::AudioSource> m_SoundSource;

  // The mount's start; takes the emitter and the sound source.
  void Start() override;
  // The base down; spraying from a fresh blend, with its sound.
  void ActionDown(Engine::Vector3 mousePosition) override;
  // The base stay (following the finger), then ChangeColor.
  void ActionStay(Engine::Vector3 mousePosition) override;
  // The base up; spraying and its sound off.
  void ActionUp(Engine::Vector3 mousePosition) override;
  // Blends each shown piece of the hair or beard it reaches (and, unless the piece is tagged
  // "Respawn", the piece's children) towards m_Color by clamp(m_Delta, 0, 1).
  void ChangeColor();

  void VisitFields(Engine::FieldVisitor& v) override;
};
