#pragma once

#include "External/Services/Utils/Runtime/TweenAdaptiveEntity.hpp"
#include "engine/maths/Vector3.hpp"

namespace Quillon::Services::Utils {

// Scales the local scale towards a target; at the first frame after Go each component whose sign is
// opposite to the target's is negated, so a mirrored target is reached without passing through zero.
class LocalScaleTA : public TweenAdaptiveEntity<LocalScaleTA> {
 public:
  // Target and time budget in seconds; starts the move, leaving the ease as it is.
  LocalScaleTA& Set(Engine::Vector3 to, float time);
  bool IsCompleted() override { return !m_ToScaleEnabled; }
  void OnFirstFrameAfterGo() override;
  void Update() override;
  void Reset() override;

 private:
  bool m_ToScaleEnabled = false;
  float m_ToScaleTime = 0;
  Engine::Vector3 m_ToScale;
};

}  // namespace Quillon::Services::Utils
