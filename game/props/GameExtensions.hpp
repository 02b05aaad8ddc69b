#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/maths/Color.hpp"

namespace Engine {
class ParticleSystem;
class Sprite;
class SpriteRenderer;
}  // namespace Engine

// Particle and array helpers of the game's props.
namespace GameExtensions {

// Switches the emitter's own emission.
void EnableEmission(Engine::ParticleSystem& emitter, bool on);
// The emitter's start colour becomes the one colour.
void SetStartColor(Engine::ParticleSystem& emitter, Engine::Color colour);
// The emitter's start size becomes random between min and max.
void SetStartSize(Engine::ParticleSystem& emitter, float min, float max);
// Does nothing in this build.
void SetOptimizedSprite(Engine::SpriteRenderer& renderer, Engine::Sprite* sprite);

// A new array of the items from index `start` on; empty from the end or past it (a negative start
// counts as 0).
template <class T>
std::vector<T> Splice(const std::vector<T>& array, int32_t start) {
  const size_t from = static_cast<size_t>(std::max(start, 0));
  if (from >= array.size()) return {};
  return std::vector<T>(array.begin() + static_cast<std::ptrdiff_t>(from), array.end());
}

}  // namespace GameExtensions
