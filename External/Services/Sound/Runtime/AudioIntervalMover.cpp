/*
 * Fades in whole integer levels, so a fade lands exactly on its target. SetInitial moves both
 * levels, Set only the target, and Get changes after that only as Move is called with elapsed
 * time.
 */
#include "External/Services/Sound/Runtime/AudioIntervalMover.hpp"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "support/Math.hpp"

namespace Tamo::Services::Sound {

AudioIntervalMover::AudioIntervalMover(int32_t max, float t, bool clamp)
    : m_MaxIntValue(max), m_Cur(max), m_Target(max), m_Time(t), m_Clamp(clamp) {}

int32_t AudioIntervalMover::LevelOf(float v) const {
  // With a maximum of 100, 0.256 gives 26.1 and so level 26.
  const float scaled = static_cast<float>(m_MaxIntValue) * v + 0.5f;
  const int32_t level = Support::Math::TruncToInt32(scaled);
  return m_Clamp ? std::clamp(level, 0, m_MaxIntValue) : level;
}

void AudioIntervalMover::SetInitial(float v) { m_Cur = m_Target = LevelOf(v); }

void AudioIntervalMover::Set(float v) { m_Target = std::clamp(LevelOf(v), 0, std::max(m_MaxIntValue, 0)); }

bool AudioIntervalMover::Move(float delta) {
  if (m_Cur == m_Target) return false;
  int32_t step = m_MaxIntValue;
  if (m_Time > std::numeric_limits<float>::denorm_min())
    step = Support::Math::TruncToInt32(static_cast<float>(m_MaxIntValue) * delta / m_Time);
  const int64_t distance = std::llabs(static_cast<int64_t>(m_Target) - m_Cur);
  // The early return keeps distance at 1 or more, so the bounds are valid. With maximum 100, delta
  // 0.016 and time 2, the step truncates from 0.8 to 0 and is raised to 1.
  const int64_t clamped = std::clamp<int64_t>(step, 1, distance);
  m_Cur = static_cast<int32_t>(m_Target > m_Cur ? m_Cur + clamped : m_Cur - clamped);
  return true;
}

float AudioIntervalMover::Get() const {
  return static_cast<float>(m_Cur) / static_cast<float>(m_MaxIntValue);
}

}  // namespace Tamo::Services::Sound
