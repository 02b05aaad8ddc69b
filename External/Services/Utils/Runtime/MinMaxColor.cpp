/*
 * Blends two colours linearly; Random goes through Lerp and so shares its formula.
 */
#include "External/Services/Utils/Runtime/MinMaxColor.hpp"

#include "engine/maths/Mathf.hpp"
#include "engine/random/Random.hpp"

Engine::Color MinMaxColor::Lerp(float t) const {
  // Clamped once for all four channels: t = 1.5 gives max.
  t = Engine::Mathf::Clamp01(t);
  return {min.r + t * (max.r - min.r), min.g + t * (max.g - min.g), min.b + t * (max.b - min.b),
          min.a + t * (max.a - min.a)};
}

Engine::Color MinMaxColor::Random() const { return Lerp(Engine::Random::value()); }
