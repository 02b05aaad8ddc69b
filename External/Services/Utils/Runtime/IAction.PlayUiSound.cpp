/*
 * Plays a clip through a temporary scene object. Run checks the stored clip first, then hands it
 * to PlayUiSoundStatic at pitch 1.
 */
#include "External/Services/Utils/Runtime/IAction.PlayUiSound.hpp"

#include "External/Services/Utils/Runtime/Log.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"

void IAction::PlayUiSound::Run() {
  if (!_audioClip) {
    Log::Error("IAction.PlayUiSound: there is no clip to play.");
    return;
  }
  PlayUiSoundStatic(_audioClip, _volume, 1);
}

void IAction::PlayUiSound::PlayUiSoundStatic(const Engine::Handle<Engine::AudioClip>& clip, float volume, float pitch) {
  Engine::GameObject* object = Engine::GameObject::Create(clip->name());
  auto* source = object->AddComponent<Engine::AudioSource>();
  source->clip = clip;
  source->volume = volume;
  source->pitch = pitch;
  source->spatialBlend = 0;
  source->loop = false;
  source->Play();
  // At pitch 1 a 2 s clip ends one second before its object is destroyed.
  Engine::Object::Destroy(object, clip->length() + 1);
}
