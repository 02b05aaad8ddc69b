/*
 * Starts through a routine that first stops the sound source and then, if asked, calls Play, which
 * only logs.
 */
#include "game/MovieTexturePlayer.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/console/Console.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/FieldVisitor.hpp"

void MovieTexturePlayer::Start() { StartRoutine(StartMovie()); }

Engine::Routine MovieTexturePlayer::StartMovie() {
  // A source set beforehand is kept; if the object has none either, the stop is skipped.
  if (!audioSource) audioSource = GetComponent<Engine::AudioSource>();
  if (audioSource) audioSource->Stop();
  if (playOnStart) Play();
  co_yield nullptr;
}

void MovieTexturePlayer::Play() { Engine::Console::Log("-------- PLAY TEXTURE"); }

void MovieTexturePlayer::VisitFields(Engine::FieldVisitor& v) {
  v("playOnStart", playOnStart);
  v("audioSource", audioSource);
}
