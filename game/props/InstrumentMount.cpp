/*
 * Ties a held prop's sound to its mount state: applying the mount visual starts a loop through the
 * sound manager, and resetting it stops the source and removes the instrument. In between,
 * IsPlaying holds back clicks and the pick sound.
 */
#include "game/props/InstrumentMount.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/console/Console.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "game/GameEffects.hpp"
#include "game/SoundManager.hpp"

void InstrumentMount::Start() {
  MountToOtherHand::Start();
  // A source that is already set is kept; the lookup only fills an empty handle.
  if (!m_Source) m_Source = GetComponent<Engine::AudioSource>();
}

void InstrumentMount::OnEnable() {
  MountToOtherHand::OnEnable();
  if (m_IsMounted && m_Source) m_Source->Play();
}

void InstrumentMount::ApplyMountVisual(CharacterTrigger* trigger) {
  MountToOtherHand::ApplyMountVisual(trigger);
  if (SoundManager* sounds = GameSoundManager())
    sounds->StartInstrumentLoop(transform(), m_Source.get(), m_MusicSound.get());
}

void InstrumentMount::ResetVisual(CharacterTrigger* trigger) {
  MountToOtherHand::ResetVisual(trigger);
  // IsPlaying implies a live source, so the block uses m_Source without a further test. The
  // removal below happens for a silent instrument too.
  if (IsPlaying()) {
    m_Source->loop = false;
    m_Source->Stop();
    Engine::Console::Log("Stop");
  }
  if (SoundManager* sounds = GameSoundManager()) sounds->RemoveInstrument(transform());
}

void InstrumentMount::ActionClick(Engine::Vector3 mousePosition) {
  if (!IsPlaying()) MountToOtherHand::ActionClick(mousePosition);
}

void InstrumentMount::PickSound() {
  if (!m_Source || IsPlaying()) return;
  if (SoundManager* sounds = GameSoundManager()) sounds->PlayOneShot(m_ClickSound.get());
}

bool InstrumentMount::IsPlaying() const { return m_Source && m_Source->isPlaying(); }

void InstrumentMount::VisitFields(Engine::FieldVisitor& v) {
  MountToOtherHand::VisitFields(v);
  v("m_Source", m_Source);
  v("m_ClickSound", m_ClickSound);
  v("m_MusicSound", m_MusicSound);
}
