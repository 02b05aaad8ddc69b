/*
 * Turns a transform's local Euler angles towards a target, frame by frame. Set arms the move and
 * Update advances it, using the world angles kept from the previous frame as its starting point.
 * Those angles must be captured by OnFirstFrameAfterGo before the first Update, which would
 * otherwise apply stale ones.
 */
#include "External/Services/Utils/Runtime/LocalRotationTA.hpp"

#include <cmath>

#include "engine/core/Transform.hpp"

namespace Quillon::Services::Utils {

LocalRotationTA& LocalRotationTA::Set(Engine::Vector3 to, float time) {
  m_ToRotation = to;
  m_ToRotationTime = time;
  m_ToRotationEnabled = true;
  return *this;
}

LocalRotationTA& LocalRotationTA::NoValidateRotation() {
  m_ValidateRotation = false;
  return *this;
}

float LocalRotationTA::ValidateAngle(float a) const {
  if (!m_ValidateRotation) return a;
  // fmod keeps the sign of a, so -450 gives -90 and the added turn makes it 270.
  if (a < 0) return std::fmod(a, 360.0f) + 360;
  if (a > 360) return std::fmod(a, 360.0f);
  return a;
}

float LocalRotationTA::GetAngleDifference(float current, float target) const {
  current = ValidateAngle(current);
  target = ValidateAngle(target);
  const float d = target - current;
  // From 10 to 350 the plain difference is 340, so the turn becomes -20; from 350 to 10, -340
  // becomes 20.
  if (current <= target && d > 180) return d - 360;
  if (current > target && d < -180) return d + 360;
  return d;
}

void LocalRotationTA::OnFirstFrameAfterGo() { m_Rotation = transform().eulerAngles(); }

void LocalRotationTA::Update() {
  if (!m_ToRotationEnabled) return;
  TweenAdaptiveEntity::Update();
  transform().set_eulerAngles(m_Rotation);
  const Engine::Vector3 c = transform().localEulerAngles();
  // Re-expresses the current angle so that a straight move to the target takes the shorter way:
  // from 350 to 10 it starts at 10 - 20 = -10.
  float x = m_ToRotation.x - GetAngleDifference(c.x, m_ToRotation.x);
  float y = m_ToRotation.y - GetAngleDifference(c.y, m_ToRotation.y);
  float z = m_ToRotation.z - GetAngleDifference(c.z, m_ToRotation.z);
  // The budget is shared: each axis still moving drains it once more.
  const bool doneX = MoveFloat(x, m_ToRotation.x, m_ToRotationTime);
  const bool doneY = MoveFloat(y, m_ToRotation.y, m_ToRotationTime);
  const bool doneZ = MoveFloat(z, m_ToRotation.z, m_ToRotationTime);
  transform().set_localEulerAngles({x, y, z});
  m_Rotation = transform().eulerAngles();
  if (!(doneX && doneY && doneZ)) return;
  // Cleared before the callback, so a Set made inside it stays armed.
  m_ToRotationEnabled = false;
  RunFinishMethod();
}

void LocalRotationTA::Reset() {
  TweenAdaptiveEntity::Reset();
  m_ToRotationEnabled = false;
  m_ToRotationTime = 0;
  m_ToRotation = Engine::Vector3::zero;
  m_ValidateRotation = true;
  m_Rotation = Engine::Vector3::zero;
}

}  // namespace Quillon::Services::Utils
