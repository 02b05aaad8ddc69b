#pragma once
#include "engine/maths/Vector3.hpp"
#include "game/ParticleType.hpp"
#include "game/SoundType.hpp"

// One-shot sounds and particles through App's managers, for components that only fire them; nothing
// without a game root or the manager.
void PlayGameSound(SoundType type);
void ShowGameParticle(ParticleType type, Engine::Vector3 position, float lifetime);
