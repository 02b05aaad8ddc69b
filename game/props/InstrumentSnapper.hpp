#pragma once
#include <string_view>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Handle.hpp"
#include "game/AnimationSnapper.hpp"

class Character;
namespace Engine {
class AudioSource;
}

// A standing instrument a character is snapped to: while one plays it, its source loops the music
// (a microphone stand, tagged "Microphone", the singer's voice) in time with the other instruments
// of App's sound manager. The next touch on the player ends the pose and the music, and the player
// keeps its parent, so that a release over the instrument snaps it again. Main thread only.
class InstrumentSnapper : public AnimationSnapper {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "InstrumentSnapper";

  static constexpr std::string_view kMicrophoneTag = "Microphone";

  // Found at start.
  Engine::Handle<Engine::AudioSource> m_Source;
  Engine::Handle<Engine::AudioClip> m_ClickSound;
  Engine::Handle<Engine::AudioClip> m_MusicSound;
  // The player drops what its hands hold when it is snapped.
  bool m_IsCharacterReleaseMountedObj = false;

  void Start() override;
  // Only with a game root: a registered instrument that holds a player starts its loop again at the
  // current time.
  void OnEnable() override;
  // The animation snapper's pose with this instrument's release; with m_IsCharacterReleaseMountedObj
  // the player then drops what it holds.
  void SnapDelegate(Snapper* snapper, bool withSound) override;
  // The loop start with the player's clip (MusicClip).
  void OnSnapped(Engine::GameObject* g) override;
  // "release instrument" on the console.
  void OnReleased(Engine::GameObject* g) override;
  // The normal click, then m_ClickSound once on the silent source.
  void ActionClick(Engine::Vector3 mousePosition) override;

  // The clip the player plays: its singing voice at a microphone stand, else m_MusicSound.
  Engine::AudioClip* MusicClip(Character* player) const;

  void VisitFields(Engine::FieldVisitor& v) override;

 protected:
  // The end of the pose at the next touch on the player: lock and state off, gravity and ordering
  // on, the slot free, the music stopped and unregistered, this instrument's events on the player
  // removed, OnReleased, then the overlap check again so that a still-dragged player can snap again.
  void ReleasePlayer(Snapper* snapper);
};
