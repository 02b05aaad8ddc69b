/*
 * Moves a transform's local scale to a target within a time budget. Set arms the move,
 * OnFirstFrameAfterGo aligns the signs with that target, and Update then steps the scale until all
 * of it has arrived. The target must therefore be set before the first frame is handled.
 */
#include "External/Services/Utils/Runtime/LocalScaleTA.hpp"

#include "engine/core/Transform.hpp"

namespace Quillon::Services::Utils {

namespace {

// current negated when its sign is opposite to target's; a zero on either side changes nothing.
float MatchSign(float current, float target) {
  return (current < 0 && target > 0) || (current > 0 && target < 0) ? -current : current;
}

}  // namespace

LocalScaleTA& LocalScaleTA::Set(Engine::Vector3 to, float time) {
  m_ToScale = to;
  m_ToScaleTime = time;
  m_ToScaleEnabled = true;
  return *this;
}

void LocalScaleTA::OnFirstFrameAfterGo() {
  Engine::Vector3 scale = transform().localScale();
  // With x at 2 and a target of -3, the move starts from -2.
  transform().set_localScale(
      {MatchSign(scale.x, m_ToScale.x), MatchSign(scale.y, m_ToScale.y), MatchSign(scale.z, m_ToScale.z)});
}

void LocalScaleTA::Update() {
  if (!m_ToScaleEnabled) return;
  TweenAdaptiveEntity::Update();
  Engine::Vector3 scale = transform().localScale();
  const bool done = MoveVector3(scale, m_ToScale, m_ToScaleTime, FrameTime());
  transform().set_localScale(scale);
  if (!done) return;
  // Disarmed before the callback runs, so that the callback can start another move with Set.
  m_ToScaleEnabled = false;
  RunFinishMethod();
}

void LocalScaleTA::Reset() {
  TweenAdaptiveEntity::Reset();
  m_ToScaleEnabled = false;
  m_ToScaleTime = 0;
  m_ToScale = Engine::Vector3::zero;
}

}  // namespace Quillon::Services::Utils
