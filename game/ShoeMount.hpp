#pragma once
#include <string_view>

#include "engine/core/Handle.hpp"
#include "engine/maths/Vector3.hpp"
#include "game/MountRefactor.hpp"

namespace Engine {
class AudioClip;
class GameObject;
class Transform;
}  // namespace Engine

// A pair of shoes, split onto both legs while worn ("Left" and "Right" under the pair); sliding
// shoes let the wearer slide after a drop. Main thread only.
class ShoeMount : public MountRefactor {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "ShoeMount";

  // The scale at which characters stand on the floors.
  static constexpr float kCharacterScale = 3.92f;
  static constexpr float kDropAfterRemoval = 0.6f;
  static constexpr float kParticleSeconds = 2;

  bool m_Initialized = false;
  // Each shoe's local pose inside the pair when not worn.
  Engine::Vector3 m_LeftStartPosition, m_LeftStartRotation, m_LeftStartScale;
  Engine::Vector3 m_RightStartPosition, m_RightStartRotation, m_RightStartScale;
  // Each shoe's local pose on its leg.
  Engine::Vector3 m_LeftPosition, m_LeftRotation, m_LeftScale{1, 1, 1};
  Engine::Vector3 m_RightPosition, m_RightRotation, m_RightScale{1, 1, 1};
  Engine::Handle<Engine::Transform> m_LeftShoe;
  Engine::Handle<Engine::Transform> m_RightShoe;
  // Hidden while worn.
  Engine::Handle<Engine::GameObject> m_DeactivationObject;
  bool m_EnableSlide = false;
  Engine::Handle<Engine::AudioClip> m_SlideSound;
  // False until the first wear, which (from the template) is silent.
  bool m_EnableParticles = false;

  // The base start, then Initialize unless done.
  void Start() override;
  // The initial scale 3.92, the shoes found and their start poses taken (scale 3.92).
  void Initialize();
  // The base visual; no conveyor rides; the wearer's slide set from m_EnableSlide with the slide
  // sound, its drag power cleared; colliders off; each shoe onto its leg in its worn pose; the
  // deactivation object hidden; the wear's sound and particles (from the second wear on).
  void ApplyMountVisual(CharacterTrigger* trigger) override;
  // The base reset; conveyor rides again; the first collider on; the wearer no longer slides; the
  // shoes back in the pair in their start poses, unturned; the deactivation object shown; the pair
  // 0.6 lower.
  void ResetVisual(CharacterTrigger* trigger) override;

  void VisitFields(Engine::FieldVisitor& v) override;
};
