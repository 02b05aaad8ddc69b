#pragma once
#include <string_view>

#include "engine/maths/Vector3.hpp"

// A pair of 3D bounds set by authors (stored as "min" and "max"). Nothing enforces min <= max.
// Random draws from the engine's generator (main thread only).
struct MinMaxVector3 {
  static constexpr std::string_view typeName = "MinMaxVector3";

  Engine::Vector3 min;
  Engine::Vector3 max;

  constexpr MinMaxVector3() = default;
  constexpr MinMaxVector3(Engine::Vector3 min, Engine::Vector3 max) : min(min), max(max) {}

  // Per component min + t (max - min), t clamped to 0..1.
  Engine::Vector3 Lerp(float t) const;
  // One draw per component between its bounds, x, y then z.
  Engine::Vector3 Random() const;

  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("min", self.min);
    v("max", self.max);
  }
};
