/*
 * Float arithmetic for comparing values and for mapping one range onto another. Remap and
 * RemapClamped turn the value into a fraction of the source range and scale that to the target
 * range. Both turn to RemapHandleEmptyRangeBehaviour when the source range has no width, so they
 * never divide by zero.
 */
#include "External/Services/Utils/Runtime/FloatExts.hpp"

#include <algorithm>
#include <cmath>

#include "support/Exceptions.hpp"
#include "support/Format.hpp"
#include "support/ToText.hpp"

namespace FloatExts {

// Not clamped: 15 between 10 and 12 gives 5 / 2 = 2.5.
float InverseLerpUnclamped(float value, float a, float b) { return a == b ? 0.0f : (value - a) / (b - a); }

int32_t AtLeast(int32_t number, int32_t other) { return std::max(number, other); }

bool IsBetween(float value, float min, float max) { return min <= value && value <= max; }

bool Approx(float p, float q, float epsilon) { return std::fabs(p - q) < epsilon; }

float Remap(float value, float from1, float to1, float from2, float to2, RemapEmptyRangeBehaviour emptyRangeBehaviour,
            bool clamp) {
  if (clamp) return RemapClamped(value, from1, to1, from2, to2, emptyRangeBehaviour);
  if (from1 == to1) return RemapHandleEmptyRangeBehaviour(from1, to1, from2, to2, emptyRangeBehaviour);
  // Mapping 0..10 onto 100..200 takes 5 to 0.5 * 100 + 100 = 150, and 15 to 250, past to2.
  return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

float RemapClamped(float value, float from1, float to1, float from2, float to2,
                   RemapEmptyRangeBehaviour emptyRangeBehaviour) {
  if (from1 == to1) return RemapHandleEmptyRangeBehaviour(from1, to1, from2, to2, emptyRangeBehaviour);
  // With the same ranges, 15 gives the fraction 1.5, which is cut to 1, so the result stops at
  // 200.
  float t = Clamp01((value - from1) / (to1 - from1));
  return (to2 - from2) * t + from2;
}

float RemapHandleEmptyRangeBehaviour(float from1, float to1, float from2, float to2,
                                     RemapEmptyRangeBehaviour emptyRangeBehaviour) {
  switch (emptyRangeBehaviour) {
    case RemapEmptyRangeBehaviour::TakeStart:
      return from2;
    case RemapEmptyRangeBehaviour::TakeEnd:
      return to2;
    case RemapEmptyRangeBehaviour::ThrowException:
      throw Support::ArgumentException(Support::Format(
          "Can't remap source range [{0}..{1}] to target range [{2}..{3}] because the source range is empty!", from1,
          to1, from2, to2));
    default:
      throw Support::ExhaustiveMatchException(Support::Text(emptyRangeBehaviour));
  }
}

// NaN fails both tests and is returned unchanged.
float Clamp01(float value) {
  if (value < 0) return 0;
  if (value > 1) return 1;
  return value;
}

float Sign(float value) { return value < 0 ? -1.0f : 1.0f; }

}  // namespace FloatExts
