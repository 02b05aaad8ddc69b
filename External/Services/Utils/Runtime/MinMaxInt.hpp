#pragma once
#include <cstdint>
#include <string_view>

// A pair of int bounds set by authors (stored as "min" and "max"). Nothing enforces min <= max; each
// operation says what it does with the bounds as they are. Random draws from the engine's generator
// (main thread only).
struct MinMaxInt {
  static constexpr std::string_view typeName = "MinMaxInt";

  int32_t min = 0;
  int32_t max = 0;

  constexpr MinMaxInt() = default;
  constexpr MinMaxInt(int32_t min, int32_t max) : min(min), max(max) {}

  // min + t (max - min) in floats, t clamped to 0..1, rounded half to even.
  int32_t Lerp(float t) const;
  // One draw from min included to max + 1 excluded (so both bounds can come up), in 64 bits.
  int32_t Random() const;
  // max - min, wrapping.
  int32_t Range() const;
  // min below min, else max above max, else value.
  int32_t Clamp(int32_t value) const;
  // (min <= value) != (max < value): both ends included when min <= max, strictly between otherwise.
  bool Contains(int32_t value) const { return (min <= value) != (max < value); }

  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("min", self.min);
    v("max", self.max);
  }
};
