#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "support/EnumTraits.hpp"

// Small pure helpers on numbers. Thread-free.
namespace FloatExts {

// What Remap answers when the source range is empty (from1 == to1).
enum class RemapEmptyRangeBehaviour : int32_t { TakeStart = 0, TakeEnd = 1, ThrowException = 2 };

// 0 when a == b; otherwise (value - a) / (b - a), not clamped.
float InverseLerpUnclamped(float value, float a, float b);
// The larger of the two.
int32_t AtLeast(int32_t number, int32_t other);
// min <= value <= max.
bool IsBetween(float value, float min, float max);
// |p - q| < epsilon, strictly.
bool Approx(float p, float q, float epsilon = 0.0001f);
// value mapped from from1..to1 onto from2..to2, unclamped unless clamp (then as RemapClamped). An
// empty source range answers by emptyRangeBehaviour; ThrowException throws ArgumentException.
float Remap(float value, float from1, float to1, float from2, float to2,
            RemapEmptyRangeBehaviour emptyRangeBehaviour = RemapEmptyRangeBehaviour::TakeEnd, bool clamp = false);
// As Remap, with the source fraction clamped to 0..1.
float RemapClamped(float value, float from1, float to1, float from2, float to2,
                   RemapEmptyRangeBehaviour emptyRangeBehaviour = RemapEmptyRangeBehaviour::TakeEnd);
// The answer for an empty source range: from2, to2, or ArgumentException "Can't remap source range
// [from1..to1] to target range [from2..to2] because the source range is empty!"; an undefined
// behaviour value throws ExhaustiveMatchException.
float RemapHandleEmptyRangeBehaviour(float from1, float to1, float from2, float to2,
                                     RemapEmptyRangeBehaviour emptyRangeBehaviour);
float Clamp01(float value);
// -1 below 0, otherwise 1 (0, -0 and NaN give 1).
float Sign(float value);

}  // namespace FloatExts

template <>
struct Support::EnumTraits<FloatExts::RemapEmptyRangeBehaviour> {
  static constexpr std::string_view fullName = "FloatExts+RemapEmptyRangeBehaviour";
  static constexpr std::array<std::pair<FloatExts::RemapEmptyRangeBehaviour, std::string_view>, 3> members{{
      {FloatExts::RemapEmptyRangeBehaviour::TakeStart, "TakeStart"},
      {FloatExts::RemapEmptyRangeBehaviour::TakeEnd, "TakeEnd"},
      {FloatExts::RemapEmptyRangeBehaviour::ThrowException, "ThrowException"},
  }};
};
