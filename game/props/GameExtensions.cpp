/*
 * Small helpers for props: emission is switched directly on the emitter, start colour and size are
 * forwarded to Misc, and SetOptimizedSprite leaves the renderer as it is.
 */
#include "game/props/GameExtensions.hpp"

#include "External/Services/Utils/Runtime/Misc.Particles.hpp"
#include "engine/animation/ParticleSystem.hpp"

namespace GameExtensions {

void EnableEmission(Engine::ParticleSystem& emitter, bool on) { emitter.emission.enabled = on; }

void SetStartColor(Engine::ParticleSystem& emitter, Engine::Color colour) { Misc::SetStartColor(emitter, colour); }

void SetStartSize(Engine::ParticleSystem& emitter, float min, float max) { Misc::SetStartSize(emitter, min, max); }

void SetOptimizedSprite(Engine::SpriteRenderer& /*renderer*/, Engine::Sprite* /*sprite*/) {}

}  // namespace GameExtensions
