#pragma once
#include <cmath>
#include <cstdint>

#include "engine/core/Clocks.hpp"

namespace Engine {

// Playback times are whole nanoseconds, as the clocks keep them, so that frame steps add up exactly
// (25 steps of 0.02 s reach 0.5 s) and a time can run backwards. A float is taken as the decimal it
// prints as.
inline int64_t PlaybackNs(float seconds) {
  return seconds < 0 ? -Clocks::ToNanoseconds(-seconds) : Clocks::ToNanoseconds(seconds);
}
inline float PlaybackSeconds(int64_t ns) { return ns < 0 ? -Clocks::ToSeconds(-ns) : Clocks::ToSeconds(ns); }
// A step scaled by a speed: exact for 1, rounded to whole nanoseconds otherwise, saturating; 0 for NaN.
inline int64_t ScaleNs(int64_t ns, float factor) {
  if (factor == 1) return ns;
  double scaled = std::nearbyint(static_cast<double>(ns) * static_cast<double>(factor));
  constexpr double kLimit = 9.2e18;
  if (!(scaled == scaled)) return 0;
  return static_cast<int64_t>(scaled > kLimit ? kLimit : scaled < -kLimit ? -kLimit : scaled);
}
// time over length; 0 for an empty length.
inline float PlaybackFraction(int64_t timeNs, int64_t lengthNs) {
  return lengthNs > 0 ? static_cast<float>(static_cast<double>(timeNs) / static_cast<double>(lengthNs)) : 0.0f;
}

}  // namespace Engine
