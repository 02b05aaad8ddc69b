/*
 * Each helper looks up App and then the manager it needs at the moment of the call. Nothing is
 * cached, so a call made without a game root is dropped or gives null, and a later one works once
 * the root exists.
 */
#include "game/GameEffects.hpp"

#include "game/App.hpp"
#include "game/Particles.hpp"
#include "game/SoundManager.hpp"

void PlayGameSound(SoundType type) {
  App* app = App::Instance().get();
  if (app && app->m_Sounds) app->m_Sounds->PlayOneShot(type);
}

void ShowGameParticle(ParticleType type, Engine::Vector3 position, float lifetime) {
  App* app = App::Instance().get();
  if (app && app->m_Particles) app->m_Particles->CreateParticle(type, position, lifetime);
}

Engine::GameObject* CreateGameAudioShot(SoundType type) {
  App* app = App::Instance().get();
  return app && app->m_Sounds ? app->m_Sounds->CreateAudioShot(type) : nullptr;
}

SoundManager* GameSoundManager() {
  App* app = App::Instance().get();
  return app ? app->m_Sounds.get() : nullptr;
}
