/*
 * Places points between two 2D bounds; Lerp is LerpXY with the same fraction on both axes.
 */
#include "External/Services/Utils/Runtime/MinMaxVector2.hpp"

#include "engine/maths/Mathf.hpp"
#include "engine/random/Random.hpp"

using Engine::Mathf::Clamp01;

Engine::Vector2 MinMaxVector2::Lerp(float t) const { return LerpXY(t, t); }

Engine::Vector2 MinMaxVector2::LerpXY(float x, float y) const {
  x = Clamp01(x);
  y = Clamp01(y);
  return {_min.x + x * (_max.x - _min.x), _min.y + y * (_max.y - _min.y)};
}

Engine::Vector2 MinMaxVector2::Random() const {
  // Independent draws per axis, so the point can fall anywhere in the rectangle, not only on its
  // diagonal.
  float x = Engine::Random::Range(_min.x, _max.x);
  float y = Engine::Random::Range(_min.y, _max.y);
  return {x, y};
}
