#pragma once
#include <string_view>

#include "engine/maths/Color.hpp"

// A pair of colour bounds set by authors (stored as "min" and "max"). Random draws from the engine's
// generator (main thread only).
struct MinMaxColor {
  static constexpr std::string_view typeName = "MinMaxColor";

  Engine::Color min;
  Engine::Color max;

  constexpr MinMaxColor() = default;
  constexpr MinMaxColor(Engine::Color min, Engine::Color max) : min(min), max(max) {}

  // Per channel (alpha included) min + t (max - min), t clamped to 0..1.
  Engine::Color Lerp(float t) const;
  // Lerp at one uniform draw in [0, 1]: all channels move together along the line from min to max.
  Engine::Color Random() const;

  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("min", self.min);
    v("max", self.max);
  }
};
