#pragma once
#include <string_view>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Handle.hpp"
#include "game/MountToOtherHand.hpp"

namespace Engine {
class AudioSource;
}

// A hand-held instrument: while a character holds it, its source loops m_MusicSound in time with
// the other playing instruments (App's sound manager); a tap on it while it plays does nothing.
// Main thread only.
class InstrumentMount : public MountToOtherHand {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "InstrumentMount";

  // Found at start.
  Engine::Handle<Engine::AudioSource> m_Source;
  Engine::Handle<Engine::AudioClip> m_ClickSound;
  Engine::Handle<Engine::AudioClip> m_MusicSound;

  // The mount's start, then the source.
  void Start() override;
  // Plays the source again when it is enabled while mounted.
  void OnEnable() override;
  // The animating mount's visual, then the loop start with m_MusicSound.
  void ApplyMountVisual(CharacterTrigger* trigger) override;
  // The base reset, then a playing source stops ("Stop" on the console) and the instrument leaves
  // the sound manager.
  void ResetVisual(CharacterTrigger* trigger) override;
  // The normal click only while the instrument has no source or its source is silent.
  void ActionClick(Engine::Vector3 mousePosition) override;
  // m_ClickSound as a one-shot while the source is silent; no pick sound without a source or while
  // it plays.
  void PickSound() override;

  void VisitFields(Engine::FieldVisitor& v) override;

 protected:
  // The source plays now.
  bool IsPlaying() const;
};
