#pragma once
#include <string_view>

#include "engine/maths/Vector3.hpp"
#include "game/MountRefactor.hpp"

// An item held up above the hand, upside down on the bone (scale y and position turned), mirrored in
// x on the left hand; the hand reaches for it while it is offered. Main thread only.
class ArmsUpMount : public MountRefactor {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "ArmsUpMount";

  static constexpr std::string_view kLeftHand = "LeftArm3 1";

  bool m_UseMirroring = true;
  bool m_UseManualInitScale = false;
  Engine::Vector3 m_ManualInitScale{1, 1, 1};
  bool m_UseManualInitRotation = false;
  Engine::Vector3 m_ManualInitRotation;

  // The base start, then the manual initial scale and rotation where they are used.
  void Start() override;
  // Mounted with m_Rotation; on the hand named "LeftArm3 1" with mirroring, scale (−sx, −sy, sz) and
  // position (−px, −py, −pz), otherwise scale (sx, −sy, sz) and position (px, −py, −pz); colliders off.
  void ApplyMountVisual(CharacterTrigger* trigger) override;

  void VisitFields(Engine::FieldVisitor& v) override;
};
