#pragma once
#include <string_view>

#include "engine/maths/Vector2.hpp"
#include "engine/maths/Vector3.hpp"

// A pair of 2D bounds set by authors (stored as "_min" and "_max"). Nothing enforces min <= max.
// Random draws from the engine's generator (main thread only).
class MinMaxVector2 {
 public:
  static constexpr std::string_view typeName = "MinMaxVector2";

  constexpr MinMaxVector2() = default;
  // Keeps x and y of each bound.
  constexpr MinMaxVector2(Engine::Vector3 min, Engine::Vector3 max) : _min(min.x, min.y), _max(max.x, max.y) {}

  Engine::Vector2 min() const { return _min; }
  Engine::Vector2 max() const { return _max; }

  // Per component min + t (max - min), t clamped to 0..1.
  Engine::Vector2 Lerp(float t) const;
  // x and y clamped to 0..1 separately, each placing its own component.
  Engine::Vector2 LerpXY(float x, float y) const;
  // One draw per component between its bounds, x then y.
  Engine::Vector2 Random() const;

  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("_min", self._min);
    v("_max", self._max);
  }

 private:
  Engine::Vector2 _min;
  Engine::Vector2 _max;
};
