#pragma once

#include "External/Services/Utils/Runtime/TweenAdaptiveEntity.hpp"
#include "engine/maths/Vector3.hpp"

namespace Quillon::Services::Utils {

// Turns the local Euler angles towards a target the shorter way on each axis. Each frame it first
// restores the world angles it left, undoing turns made from outside. With validation (the default)
// angles are normalised to [0, 360] before comparing.
class LocalRotationTA : public TweenAdaptiveEntity<LocalRotationTA> {
 public:
  // Target Euler angles in degrees and time budget in seconds; starts the move.
  LocalRotationTA& Set(Engine::Vector3 to, float time);
  LocalRotationTA& NoValidateRotation();
  // With validation: a negative angle becomes fmod(a, 360) + 360, one above 360 fmod(a, 360).
  float ValidateAngle(float a) const;
  // The signed turn from current to target the shorter way.
  float GetAngleDifference(float current, float target) const;

  bool IsCompleted() override { return !m_ToRotationEnabled; }
  void OnFirstFrameAfterGo() override;
  void Update() override;
  void Reset() override;

 private:
  bool m_ToRotationEnabled = false;
  float m_ToRotationTime = 0;
  Engine::Vector3 m_ToRotation;
  bool m_ValidateRotation = true;
  Engine::Vector3 m_Rotation;
};

}  // namespace Quillon::Services::Utils
