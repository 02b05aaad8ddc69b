/*
 * Draws numbers, text and directions from the engine's shared generator. Since each draw moves the
 * same sequence, a seed repeats its results only while the calls keep their number and order.
 */
#include "External/Services/Utils/Runtime/Misc.Random.hpp"

#include <cmath>
#include <limits>

#include "External/Services/Utils/Runtime/Exts.StringExts.hpp"

namespace Misc {
namespace {
// The order of the characters is part of the result: rearranging them changes the text a seed
// gives.
constexpr std::string_view kAlphabet = "qwertyuiopasdfghjklzxcvbnm123456789";
constexpr float kMinLength = 0.00001f;
}  // namespace

float Random(float f, float t) { return Engine::Random::Range(f, t); }

int32_t Random(int32_t f, int32_t t) {
  // The integer Range excludes its upper end, so Random(1, 6) asks for Range(1, 7).
  const int32_t upper = t == std::numeric_limits<int32_t>::max() ? t : t + 1;
  return Engine::Random::Range(f, upper);
}

int32_t RandomL(int32_t length) { return Engine::Random::Range(0, length); }

void RandomSeed(int32_t s) { Engine::Random::InitState(s); }

void RandomSeed(std::string_view s) { Engine::Random::InitState(Exts::StringExts::DeterministicHashCode(s)); }

std::string RandomString(int32_t count) {
  std::string text;
  for (int32_t i = 0; i < count; ++i)
    text += kAlphabet[static_cast<size_t>(RandomL(static_cast<int32_t>(kAlphabet.size())))];
  return text;
}

Engine::Vector2 RandomNormal2(bool insidePoint) {
  // The float literals pick the float overload; Random(-1, 1) would draw one of -1, 0 and 1.
  const float x = Random(-1.0f, 1.0f);
  const float y = Random(-1.0f, 1.0f);
  const float length = std::sqrt(x * x + y * y);
  // The point (0.3, 0.4) has length 0.5 and becomes (0.6, 0.8). The threshold keeps a near-zero
  // length out of the division.
  Engine::Vector2 direction = length > kMinLength ? Engine::Vector2{x / length, y / length} : Engine::Vector2{0, 0};
  // Returning here skips the scale draw, so the flag also decides how far the generator moves: two
  // draws or three.
  if (!insidePoint) return direction;
  const float r = Random(0.0f, 1.0f);
  return {direction.x * r, direction.y * r};
}

Engine::Vector3 RandomNormal3(bool insidePoint) {
  const float x = Random(-1.0f, 1.0f);
  const float y = Random(-1.0f, 1.0f);
  const float z = Random(-1.0f, 1.0f);
  const float length = std::sqrt(x * x + y * y + z * z);
  Engine::Vector3 direction =
      length > kMinLength ? Engine::Vector3{x / length, y / length, z / length} : Engine::Vector3{0, 0, 0};
  // Three draws without the scale, four with it.
  if (!insidePoint) return direction;
  const float r = Random(0.0f, 1.0f);
  return {direction.x * r, direction.y * r, direction.z * r};
}

}  // namespace Misc
