/*
 * Poses a snapped character at an instrument and runs the music that goes with it. SnapDelegate
 * gives Pose a callback, and when that runs, ReleasePlayer undoes the pose, stops the source and
 * takes the instrument off the sound manager. OnSnapped starts the loop, and OnEnable starts it
 * again if the manager still has this instrument. The manager is given this object's transform in
 * each of these calls, so it serves as the instrument's key.
 */
#include "game/props/InstrumentSnapper.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/console/Console.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "game/App.hpp"
#include "game/Character.hpp"
#include "game/GameEffects.hpp"
#include "game/GravityObject.hpp"
#include "game/Snapper.hpp"
#include "game/SoundManager.hpp"

void InstrumentSnapper::Start() {
  AnimationSnapper::Start();
  if (!m_Source) m_Source = GetComponent<Engine::AudioSource>();
}

void InstrumentSnapper::OnEnable() {
  AnimationSnapper::OnEnable();
  // App is tested first, so the sound manager is not asked for while there is no App instance.
  SoundManager* sounds = App::Instance() ? GameSoundManager() : nullptr;
  if (!sounds || !m_SnapObject || !sounds->HasInstrument(transform())) return;
  sounds->StartInstrumentLoop(transform(), m_Source.get(), MusicClip(m_SnapObject->GetComponent<Character>()));
}

void InstrumentSnapper::SnapDelegate(Snapper* snapper, bool withSound) {
  if (!snapper) return;
  // The release callback may run long after this call, so it holds handles and does nothing once
  // the instrument or the snapper is gone.
  Engine::Handle<InstrumentSnapper> self(this);
  Engine::Handle<Snapper> held(snapper);
  Pose(*snapper, withSound, [self, held] {
    if (self && held) self->ReleasePlayer(held.get());
  });
  auto* player = snapper->GetComponent<Character>();
  if (m_IsCharacterReleaseMountedObj && player) player->ReleaseObjectsFromHands();
}

void InstrumentSnapper::ReleasePlayer(Snapper* snapper) {
  auto* player = snapper->GetComponent<Character>();
  if (m_LockAnimation && player) player->m_LockedAnimation = false;
  if (player) player->SetAnimatorState(m_StateName, false);
  if (auto* gravity = snapper->GetComponent<GravityObject>()) gravity->EnableGravity(true);
  snapper->EnableOrder(true);
  m_HoldingObject = false;
  if (m_Source) m_Source->Stop();
  if (SoundManager* sounds = GameSoundManager()) sounds->RemoveInstrument(transform());
  // The down event goes too: run once, it would end a later pose of the same player elsewhere.
  snapper->RemoveEvent(ActionType::Up, gameObject());
  snapper->RemoveEvent(ActionType::Down, gameObject());
  OnReleased(snapper->gameObject());
  // Comes last, when the hold flag, the events and the sound are already cleared. A player still
  // inside the collider causes no new entry event, so the overlap is reported by hand.
  OnOverlapEnter(snapper->GetComponent<Engine::Collider2D>());
}

void InstrumentSnapper::OnSnapped(Engine::GameObject* g) {
  AnimationSnapper::OnSnapped(g);
  SoundManager* sounds = GameSoundManager();
  if (!sounds || !g) return;
  sounds->StartInstrumentLoop(transform(), m_Source.get(), MusicClip(g->GetComponent<Character>()));
}

void InstrumentSnapper::OnReleased(Engine::GameObject* g) {
  Engine::Console::Log("release instrument");
  AnimationSnapper::OnReleased(g);
}

void InstrumentSnapper::ActionClick(Engine::Vector3 mousePosition) {
  AnimationSnapper::ActionClick(mousePosition);
  // A click does not interrupt a source that is sounding. Otherwise the click clip replaces the
  // source's clip, with looping off so that it plays once.
  if (!m_Source || m_Source->isPlaying() || !m_ClickSound) return;
  m_Source->clip = m_ClickSound;
  m_Source->loop = false;
  m_Source->Play();
}

Engine::AudioClip* InstrumentSnapper::MusicClip(Character* player) const {
  // With the microphone tag the music is the player's own singing voice, or null without a player;
  // m_MusicSound is not used then.
  if (gameObject()->tag() == kMicrophoneTag) return player ? player->m_SingingVoice.get() : nullptr;
  return m_MusicSound.get();
}

void InstrumentSnapper::VisitFields(Engine::FieldVisitor& v) {
  AnimationSnapper::VisitFields(v);
  v("m_Source", m_Source);
  v("m_ClickSound", m_ClickSound);
  v("m_MusicSound", m_MusicSound);
  v("m_IsCharacterReleaseMountedObj", m_IsCharacterReleaseMountedObj);
}
