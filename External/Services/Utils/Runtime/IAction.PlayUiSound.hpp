#pragma once
#include "External/Services/Utils/Runtime/IAction.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/core/Handle.hpp"

// Plays a UI sound on an object of its own, so several may overlap. Stored by reference as the kind
// "IAction.PlayUiSound" (RegisterActionKinds) with its clip and volume, so an action list set up in
// data (a button's click actions) can hold it.
class IAction::PlayUiSound final : public IAction {
 public:
  explicit PlayUiSound(Engine::Handle<Engine::AudioClip> audioClip = nullptr, float volume = 1)
      : _audioClip(audioClip), _volume(volume) {}

  // Plays _audioClip at _volume; without a clip (none stored, or destroyed) a logged error and nothing.
  void Run() override;
  // A new scene object named after the clip with a 2D, non-looping source playing it; the object is
  // destroyed the clip's length + 1 s later. The clip is expected live.
  static void PlayUiSoundStatic(const Engine::Handle<Engine::AudioClip>& clip, float volume, float pitch);

  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("_audioClip", self._audioClip);
    v("_volume", self._volume);
  }

 private:
  Engine::Handle<Engine::AudioClip> _audioClip;
  float _volume;
};
