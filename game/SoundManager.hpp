#pragma once
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Transform.hpp"
#include "game/MainComponent.hpp"
#include "game/SoundType.hpp"

// The game's short sounds, one of App's managers: a table of one clip per SoundType played as
// one-shots through the source on this object (one-shots overlap), clips played directly or after a
// delay, self-destroying sound objects for sounds the next one-shot must not cut, and the playing
// instruments, so that a new one can join in time. A SoundType outside the table is a logged error
// and plays nothing. Main thread only.
class SoundManager : public MainComponent {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "SoundManager";

  Engine::Handle<Engine::AudioSource> m_Source;
  // Indexed by the SoundType's number.
  std::vector<Engine::Handle<Engine::AudioClip>> m_Sounds;
  // The template of a sound object: an object with a sound source.
  Engine::Handle<Engine::GameObject> m_AudioShot;
  // The instruments playing now, in the order they were added.
  std::vector<Engine::Handle<Engine::Transform>> m_Instruments;

  // Takes the sound source of this object.
  void Init() override;

  // None plays nothing.
  void PlayOneShot(SoundType type);
  void PlayOneShot(Engine::AudioClip* clip);
  // PlayOneShot(type) after `delay` seconds of scaled time, unless this object is switched off first.
  void PlayOneShot(SoundType type, float delay);
  // A copy of m_AudioShot under this object playing the type's clip (None plays entry 54), destroyed
  // after the clip's length; null for a type outside the table.
  Engine::GameObject* CreateAudioShot(SoundType type);
  // The same with the clip; null for a null clip or without a sound-object template (logged).
  Engine::GameObject* CreateAudioShot(Engine::AudioClip* clip);

  // Instruments that are gone drop out of the list at each of these calls, so the oldest live one
  // gives the time.
  void AddInstrument(Engine::Transform* t);
  // Removes the first occurrence.
  void RemoveInstrument(Engine::Transform* t);
  bool HasInstrument(Engine::Transform* t) const;
  // The playback position in seconds of the sound source on the first registered instrument; 0
  // without one.
  float GetInstrumentDelta();
  // An instrument's loop start (an addition): registers the instrument (once), then its source loops the
  // clip from the oldest instrument's time (its own 0 when it is alone). Nothing without a source or
  // a clip; the source's Play starts from 0, so the time is set after it.
  void StartInstrumentLoop(Engine::Transform* instrument, Engine::AudioSource* source, Engine::AudioClip* clip);

  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  // The type's clip; null, with a logged error, for a type outside the table.
  Engine::AudioClip* ClipOf(SoundType type) const;
  Engine::Routine PlayOneShotAfter(SoundType type, float delay);
  void DropGoneInstruments();
};
