#pragma once
#include "engine/maths/Vector3.hpp"
#include "game/ParticleType.hpp"
#include "game/SoundType.hpp"

class SoundManager;
namespace Engine {
class GameObject;
}

// One-shot sounds and particles through App's managers, for components that only fire them; nothing
// without a game root or the manager.
void PlayGameSound(SoundType type);
void ShowGameParticle(ParticleType type, Engine::Vector3 position, float lifetime);
// App's sound manager; null without a game root or the manager.
SoundManager* GameSoundManager();
// A one-shot sound object of the type (it removes itself when the clip ends); null without a game
// root, its sound manager or the clip.
Engine::GameObject* CreateGameAudioShot(SoundType type);
