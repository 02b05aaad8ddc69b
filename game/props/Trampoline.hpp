#pragma once
#include <string_view>

#include "game/AnimationSnapper.hpp"

namespace Engine {
class Animator;
}

// The trampoline: a character released within 10 of it (not one that holds the animation lock)
// jumps on it, locked, with the trampoline's particles and its animator's "Jumping" on, until the
// next touch on it takes it off. It holds one jumper at a time. Main thread only.
class Trampoline : public AnimationSnapper {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "Trampoline";

  static constexpr float kSnapReach = 10;
  static constexpr float kReleaseReach = 20;
  static constexpr std::string_view kJumping = "Jumping", kParticle1 = "Particle1", kParticle2 = "Particle2";

  // A character is jumping.
  bool m_Animating = false;

  // "Jumping" again when it is enabled while a character jumps.
  void OnEnable() override;
  // An Up event (reach 10): unless the character holds the animation lock, the snap with sound.
  void AddSnappEvent(Snapper* snapper) override;
  // The jump: the character locked, particles and "Jumping" on, its expression m_Emotion, gravity
  // and ordering off, moved into place, and a Down event (reach 20) that takes it off.
  void SnapDelegate(Snapper* snapper, bool withSound) override;

  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  // The jump's end: lock, "Jumping", particles and the pose state off, gravity and ordering on, the
  // slot free, OnReleased, its Down event removed, the overlap check again.
  void ReleaseJumper(Snapper* snapper);
  void SetJumping(bool value);
};
