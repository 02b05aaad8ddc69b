#pragma once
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
// time over length; 0 for an empty length.
inline float PlaybackFraction(int64_t timeNs, int64_t lengthNs) {
  return lengthNs > 0 ? static_cast<float>(static_cast<double>(timeNs) / static_cast<double>(lengthNs)) : 0.0f;
}

}  // namespace Engine
