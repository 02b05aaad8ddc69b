#pragma once

#include "External/Services/Utils/Runtime/TweenAdaptiveEntity.hpp"
#include "engine/maths/Vector3.hpp"

namespace Quillon::Services::Utils::detail {

// What the local and the world position entities share: the move's fields and its step over a
// position that the entity reads and writes.
template <class T>
class TweenAdaptivePositionEntity : public TweenAdaptiveEntity<T> {
 public:
  // Target and time budget in seconds; starts the move, leaving the ease as it is.
  T& Set(Engine::Vector3 to, float time) {
    m_ToPosition = to;
    m_ToPositionTime = time;
    m_ToPositionEnabled = true;
    return static_cast<T&>(*this);
  }
  // Stored only: no step reads it.
  T& DontUseAdaptivity() {
    m_PositionAdaptivity = false;
    return static_cast<T&>(*this);
  }
  bool IsCompleted() override { return !m_ToPositionEnabled; }
  void Reset() override {
    TweenAdaptiveEntity<T>::Reset();
    m_ToPositionEnabled = false;
    m_ToPositionTime = 0;
    m_ToPosition = Engine::Vector3::zero;
    m_ToPositionMul = 1;
    m_ToPositionVel = 0;
    m_PositionAdaptivity = true;
  }

 protected:
  // One frame of the move of position; true when it completed in this frame.
  bool StepPosition(Engine::Vector3& position) {
    TweenAdaptiveEntity<T>::Update();
    const float dt = TweenAdaptiveEntityBase::FrameTime();
    const float mul = m_ToPositionMul;
    m_ToPositionMul += dt * m_ToPositionVel;
    const bool done = this->MoveVector3(position, m_ToPosition, m_ToPositionTime, dt * mul);
    if (done) m_ToPositionEnabled = false;
    return done;
  }

  bool m_ToPositionEnabled = false;
  float m_ToPositionTime = 0;
  Engine::Vector3 m_ToPosition;
  float m_ToPositionMul = 1;
  float m_ToPositionVel = 0;
  bool m_PositionAdaptivity = true;
};

}  // namespace Quillon::Services::Utils::detail
