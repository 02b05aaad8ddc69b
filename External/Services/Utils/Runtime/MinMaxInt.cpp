/*
 * Interpolates, draws and clamps between two int bounds, with care for the ends of the int range,
 * where plain arithmetic would overflow.
 */
#include "External/Services/Utils/Runtime/MinMaxInt.hpp"

#include <limits>

#include "engine/maths/Mathf.hpp"
#include "engine/random/Random.hpp"
#include "support/Math.hpp"

int32_t MinMaxInt::Lerp(float t) const {
  float from = static_cast<float>(min), to = static_cast<float>(max);
  float m = from + Engine::Mathf::Clamp01(t) * (to - from);
  // Bounds 0 and 5 at t = 0.5 give 2.5, which rounds to 2. Bounds beyond 2^24 may already have
  // lost precision as floats.
  return Support::Math::TruncToInt32(Support::Math::Round(m));
}

int32_t MinMaxInt::Random() const {
  constexpr int32_t highest = std::numeric_limits<int32_t>::max(), lowest = std::numeric_limits<int32_t>::min();
  if (max < highest) return Engine::Random::Range(min, max + 1);
  // max + 1 does not fit: the same set, [min, max], drawn one lower and shifted.
  if (min > lowest) return Engine::Random::Range(min - 1, max) + 1;
  // Every int: two 16-bit halves.
  uint32_t high = static_cast<uint32_t>(Engine::Random::Range(0, 1 << 16));
  uint32_t low = static_cast<uint32_t>(Engine::Random::Range(0, 1 << 16));
  return static_cast<int32_t>(high << 16 | low);
}

int32_t MinMaxInt::Range() const {
  // Unsigned subtraction wraps where signed would be undefined: min -1 with the highest int as max
  // gives the lowest int.
  return static_cast<int32_t>(static_cast<uint32_t>(max) - static_cast<uint32_t>(min));
}

int32_t MinMaxInt::Clamp(int32_t value) const {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}
