#pragma once
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/maths/Vector2.hpp"
#include "engine/maths/Vector3.hpp"
#include "engine/random/Random.hpp"

// Random draws and small sequence helpers. The draws all move the engine's one generator (per engine
// context); Shuffle uses its own. Main thread only.
namespace Misc {

// A float in [f, t], both ends included.
float Random(float f, float t);
// An integer in [f, t], both ends included. t + 1 saturates at the int maximum, so Random(f, INT32_MAX)
// never gives INT32_MAX itself.
int32_t Random(int32_t f, int32_t t);
// An integer in [0, length).
int32_t RandomL(int32_t length);
// Reseeds the engine generator.
void RandomSeed(int32_t s);
// Reseeds with the text's deterministic hash, so a text seed gives the same draws in every run.
void RandomSeed(std::string_view s);
// count characters drawn from "qwertyuiopasdfghjklzxcvbnm123456789" (no '0'); empty for count <= 0.
std::string RandomString(int32_t count);
// A direction from a point of the square [-1, 1]² ((0, 0) when that point is within 0.00001 of the
// centre), scaled with insidePoint by a further draw in [0, 1]. Not uniform over directions or the disc.
Engine::Vector2 RandomNormal2(bool insidePoint = false);
// The same in three dimensions (x, y, z, then the scale).
Engine::Vector3 RandomNormal3(bool insidePoint = false);

// Fisher-Yates from the end with a fresh generator seeded from Engine::Random::EntropySeed; the engine
// sequence does not move. Returns the same list.
template <class T>
std::vector<T>& Shuffle(std::vector<T>& list) {
  std::mt19937 generator(static_cast<uint32_t>(Engine::Random::EntropySeed()));
  for (size_t n = list.size(); n > 1;) {
    const size_t k = std::uniform_int_distribution<size_t>(0, n - 1)(generator);
    --n;
    std::swap(list[k], list[n]);
  }
  return list;
}

template <class T>
void Swap(T& a, T& b) {
  std::swap(a, b);
}

// A new array of source's elements from start to the end: the whole for start <= 0, empty from the end on.
template <class T>
std::vector<T> Splice(const std::vector<T>& source, int32_t start) {
  if (start <= 0) return source;
  if (static_cast<size_t>(start) >= source.size()) return {};
  return std::vector<T>(source.begin() + start, source.end());
}

}  // namespace Misc
