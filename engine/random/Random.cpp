/*
 * Derives numbers, points, rotations and colours from one generator state per engine context. The
 * draws come from NextUInt, mostly by way of value(), so how many each function makes, and in
 * which order, is part of the sequence: adding or swapping one changes what follows for a given
 * seed. EntropySeed stands apart and leaves the state alone.
 */
#include "engine/random/Random.hpp"

#include <cmath>
#include <random>

#include "engine/console/Console.hpp"
#include "engine/context/PerEngine.hpp"
#include "engine/maths/Mathf.hpp"

namespace Engine {
namespace {

// The + 1u keeps the state from being all zero: seed 0 gives s0 = 0, s1 = 1, s2 = 1812433254.
// Overflow wraps, as unsigned arithmetic does.
Random::State Seeded(int32_t seed) {
  // Spreads one 32-bit seed over the four words (the Knuth multiplier used for MT19937's seeding).
  Random::State s;
  s.s0 = static_cast<uint32_t>(seed);
  s.s1 = s.s0 * 1812433253u + 1u;
  s.s2 = s.s1 * 1812433253u + 1u;
  s.s3 = s.s2 * 1812433253u + 1u;
  return s;
}

// The pin sits beside the state, so it is per context too, and InitState leaves it in place.
struct Generator {
  Random::State state = Seeded(Random::kDefaultSeed);
  std::optional<int32_t> pinnedEntropySeed;
};

PerEngine<Generator> generator;

}  // namespace

void Random::InitState(int32_t seed) { generator->state = Seeded(seed); }

Random::State Random::state() { return generator->state; }

void Random::set_state(State value) {
  if (value == State{}) {
    Console::Error("Random: an all-zero state is not a valid generator state; the state is unchanged.");
    return;
  }
  generator->state = value;
}

uint32_t Random::NextUInt() {
  State& s = generator->state;
  // Taken before s0 is overwritten by the shift below. From the state (1, 0, 0, 0), t is 2049 and
  // the new s3 is 2049 ^ 8 = 2057.
  uint32_t t = s.s0 ^ (s.s0 << 11);
  s.s0 = s.s1;
  s.s1 = s.s2;
  s.s2 = s.s3;
  s.s3 = s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8);
  return s.s3;
}

// A float holds 24-bit integers exactly, so the largest draw divides to exactly 1.
float Random::value() { return static_cast<float>(NextUInt() & 0xFFFFFFu) / 16777215.0f; }

float Random::Range(float a, float b) {
  float t = value();
  // Weighted sum: t = 0 and t = 1 give a and b exactly, and no difference can overflow.
  float result = a * (1.0f - t) + b * t;
  // Rounding can carry the sum slightly past an end, even when a equals b.
  return Mathf::Clamp(result, Mathf::Min(a, b), Mathf::Max(a, b));
}

int32_t Random::Range(int32_t a, int32_t b) {
  // Returns without a draw, so the sequence does not move; a span of 0 would also divide by zero
  // below.
  if (a == b) return a;
  // Widened first, since the full int range spans 4294967295, too much for 32 signed bits.
  uint64_t span = b > a ? static_cast<uint64_t>(int64_t{b} - a) : static_cast<uint64_t>(int64_t{a} - b);
  // Reject the top partial block of 32-bit draws so that every offset is equally likely.
  uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
  // With a span of 6 the limit is 4294967292, so the top four values are drawn again. One call can
  // therefore use several draws.
  uint64_t draw = NextUInt();
  while (draw >= limit) draw = NextUInt();
  int64_t offset = static_cast<int64_t>(draw % span);
  // Counting down from a keeps a included and b excluded: Range(5, 2) gives 5, 4 or 3.
  return static_cast<int32_t>(b > a ? int64_t{a} + offset : int64_t{a} - offset);
}

Vector2 Random::insideUnitCircle() {
  float angle = value() * 2.0f * Mathf::PI;
  // Area grows with the square of the radius, so without the root points would crowd the centre. A
  // draw of 0.25 gives radius 0.5, which encloses a quarter of the disc.
  float radius = std::sqrt(value());
  return {radius * std::cos(angle), radius * std::sin(angle)};
}

Vector3 Random::onUnitSphere() {
  // Equal slices of height cover equal areas of a sphere, so a uniform z is enough.
  float z = value() * 2.0f - 1.0f;
  float angle = value() * 2.0f * Mathf::PI;
  // The radius of the circle at height z: 0.8 for z = 0.6, and 0 at the poles.
  float ring = std::sqrt(Mathf::Max(0.0f, 1.0f - z * z));
  return {ring * std::cos(angle), ring * std::sin(angle), z};
}

Vector3 Random::insideUnitSphere() {
  Vector3 direction = onUnitSphere();
  // Volume grows with the cube of the radius, so a draw of 0.125 gives 0.5.
  return direction * std::cbrt(value());
}

Quaternion Random::rotation() {
  // Shoemake's method: three uniform numbers give a uniform unit quaternion.
  float u1 = value(), u2 = value() * 2.0f * Mathf::PI, u3 = value() * 2.0f * Mathf::PI;
  // The squares of a and b add up to 1, so normalizing only removes rounding error.
  float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
  return Quaternion::Normalize({a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)});
}

Color Random::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                       float valueMax, float alphaMin, float alphaMax) {
  // Separate statements fix the draw order. Alpha takes its draw even when its range is a single
  // value.
  float h = Mathf::Lerp(hueMin, hueMax, value());
  float s = Mathf::Lerp(saturationMin, saturationMax, value());
  float v = Mathf::Lerp(valueMin, valueMax, value());
  Color color = Color::HSVToRGB(h, s, v, true);
  color.a = Mathf::Lerp(alphaMin, alphaMax, value());
  return color;
}

int32_t Random::EntropySeed() {
  if (generator->pinnedEntropySeed) return *generator->pinnedEntropySeed;
  std::random_device device;
  return static_cast<int32_t>(device());
}

void Random::PinEntropySeed(std::optional<int32_t> seed) { generator->pinnedEntropySeed = seed; }

}  // namespace Engine
