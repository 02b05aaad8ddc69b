#pragma once
#include <cstdint>

#include "engine/maths/Vector2.hpp"
#include "engine/maths/Vector3.hpp"
#include "support/Equality.hpp"

// The hash of the typed positions: hash(x) ^ (hash(y) << 2) ^ (hash(z) >> 2), in 32-bit wrapping
// arithmetic with an arithmetic right shift, from the default float hash. It differs from the plain
// vectors' hash on purpose: stored hash tables of positions rely on these numbers.
namespace PositionHash {

inline uint32_t ShiftedY(float y) { return static_cast<uint32_t>(Support::DefaultHash<float>::Hash(y)) << 2; }

inline int32_t Of(Engine::Vector2 v) {
  return static_cast<int32_t>(static_cast<uint32_t>(Support::DefaultHash<float>::Hash(v.x)) ^ ShiftedY(v.y));
}

inline int32_t Of(Engine::Vector3 v) {
  uint32_t z = static_cast<uint32_t>(Support::DefaultHash<float>::Hash(v.z) >> 2);
  return static_cast<int32_t>(static_cast<uint32_t>(Support::DefaultHash<float>::Hash(v.x)) ^ ShiftedY(v.y) ^ z);
}

}  // namespace PositionHash
