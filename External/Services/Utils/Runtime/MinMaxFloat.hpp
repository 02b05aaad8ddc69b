#pragma once
#include <string>
#include <string_view>

#include "support/Seq.hpp"

// A pair of float bounds set by authors (stored as "min" and "max"). Nothing enforces min <= max;
// each operation says what it does with the bounds as they are. Random draws from the engine's
// generator (main thread only).
struct MinMaxFloat {
  static constexpr std::string_view typeName = "MinMaxFloat";

  float min = 0;
  float max = 0;

  constexpr MinMaxFloat() = default;
  constexpr MinMaxFloat(float min, float max) : min(min), max(max) {}

  // min + t (max - min), t clamped to 0..1.
  float Lerp(float t) const;
  // The fraction of value between the bounds, clamped to 0..1; 0 when min == max.
  float InverseLerp(float value) const;
  // One draw in [min, max], both ends included.
  float Random() const;
  float Range() const { return max - min; }
  // min below min, else max above max, else value.
  float Clamp(float value) const;
  // (min <= value) != (max < value): both ends included when min <= max, strictly between otherwise.
  bool Contains(float value) const;

  MinMaxFloat DeepCopy() const { return *this; }
  // "min: diff", then "max: diff", for the bounds that differ (NaN always differs). Lazy.
  Support::Seq<std::string> GetDiff(const MinMaxFloat& other) const;

  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("min", self.min);
    v("max", self.max);
  }
};
