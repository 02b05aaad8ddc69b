#pragma once
#include "External/Services/Utils/Runtime/IAction.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/core/Handle.hpp"

// Plays a UI sound on an object of its own, so several may overlap.
class IAction::PlayUiSound final : public IAction {
 public:
  explicit PlayUiSound(Engine::Handle<Engine::AudioClip> audioClip = nullptr, float volume = 1)
      : _audioClip(audioClip), _volume(volume) {}

  void Run() override;
  // A new scene object named after the clip with a 2D, non-looping source playing it; the object is
  // destroyed the clip's length + 1 s later. The clip is expected live.
  static void PlayUiSoundStatic(const Engine::Handle<Engine::AudioClip>& clip, float volume, float pitch);

 private:
  Engine::Handle<Engine::AudioClip> _audioClip;
  float _volume;
};
