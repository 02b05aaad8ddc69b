#pragma once
#include "engine/animation/ParticleSystem.hpp"
#include "engine/maths/Color.hpp"

// Particle emitter settings. The emitter is expected to be live (not checked).
namespace Misc {

// Sets the emission switch where it differs: with withChildren on the emitter's object and its active
// descendants (depth-first, the object's own first), else on this emitter only.
void EnableEmission(Engine::ParticleSystem& particle, bool value, bool withChildren = true);
// Switches the emitter's renderer on or off; without a renderer on its object a logged error and nothing.
void EnableRenderer(Engine::ParticleSystem& particle, bool value);
// Whether the emitter's renderer is on; false, with a logged error, without one.
bool IsEnabledRenderer(Engine::ParticleSystem& particle);
// Emission rate over time = the constant value.
void EmitionRateOverTime(Engine::ParticleSystem& particle, float value);
// Start colour = the constant colour.
void SetStartColor(Engine::ParticleSystem& particle, Engine::Color color);
// Replaces the lower (upper) colour of the start colour, its mode unchanged.
void SetStartColorMin(Engine::ParticleSystem& particle, Engine::Color color);
void SetStartColorMax(Engine::ParticleSystem& particle, Engine::Color color);
// The constant colour of the start colour setting.
Engine::Color GetStartColor(const Engine::ParticleSystem& particle);
// Start size = random between the two constants.
void SetStartSize(Engine::ParticleSystem& particle, float min, float max);

}  // namespace Misc
