#pragma once
#include <string_view>

#include "engine/core/Handle.hpp"
#include "engine/core/LayerMask.hpp"
#include "engine/core/Routine.hpp"
#include "game/ArmsUpMount.hpp"
#include "game/ExpressionType.hpp"

class Character;
namespace Engine {
class AudioSource;
class ParticleSystem;
}  // namespace Engine

// The perfume bottle: while held it sprays to its right (1 unit) and the character it reaches pulls
// m_SprayEmotion once per approach, or every 1.5 s with m_Loop. Main thread only.
class Parfume : public ArmsUpMount {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "Parfume";

  static constexpr float kReach = 1;
  static constexpr float kLoopSeconds = 1.5f;

  ExpressionType m_SprayEmotion = ExpressionType::Neutral;
  bool m_Loop = false;
  Engine::LayerMask m_CharacterLayer;
  // The character being sprayed, or none.
  Engine::Handle<Character> m_LastTarget;
  // The emitter of the child "Particle_flow".
  Engine::Handle<Engine::ParticleSystem> m_Particle;
  // The bottle's own sound source.
  Engine::Handle<Engine::AudioSource> m_Audio;

  // The mount's start; takes the emitter and the sound source.
  void Start() override;
  // The base down; spraying with its sound.
  void ActionDown(Engine::Vector3 mousePosition) override;
  // Spray, then the base stay (following the finger).
  void ActionStay(Engine::Vector3 mousePosition) override;
  // The base up; spraying and its sound off.
  void ActionUp(Engine::Vector3 mousePosition) override;
  // Aims at a character: the first hit on an object carrying a Character plays the expression.
  virtual void Spray();
  // Logs the delay, waits it, logs "end anim" and forgets the target so it is sprayed anew.
  Engine::Routine LoopEmotion(float delay);

  void VisitFields(Engine::FieldVisitor& v) override;

 protected:
  // Starts LoopEmotion unless one is waiting.
  void StartLoop();
  bool loopPending_ = false;
};
