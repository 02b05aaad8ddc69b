#pragma once
#include <cstdint>

namespace Tamo::Services::Sound {

// An integer fader: m_MaxIntValue stands for 1.0, and a sweep over the whole range takes m_Time
// seconds whatever the distance left. Levels convert from fractions by truncating max × v + 0.5
// (saturating), clamped to 0..max when m_Clamp is set.
class AudioIntervalMover {
 public:
  AudioIntervalMover() = default;
  // At full level (m_Cur = m_Target = max).
  AudioIntervalMover(int32_t max, float t, bool clamp);

  // Jumps to the level of v.
  void SetInitial(float v);
  // Fades toward the level of v, clamped to 0..max whatever m_Clamp says.
  void Set(float v);
  // Moves toward the target by max × delta / m_Time (at least 1, never past it; all at once when
  // m_Time is not positive); false, changing nothing, when already there.
  bool Move(float delta);
  // m_Cur / m_MaxIntValue.
  float Get() const;
  int32_t GetInt() const { return m_Cur; }
  // The target level itself, not divided by the maximum.
  float GetTarget() const { return static_cast<float>(m_Target); }
  void SetTime(float t) { m_Time = t; }

 private:
  int32_t LevelOf(float v) const;

  int32_t m_MaxIntValue = 0;
  int32_t m_Cur = 0;
  int32_t m_Target = 0;
  float m_Time = 0.0f;
  bool m_Clamp = false;
};

}  // namespace Tamo::Services::Sound
