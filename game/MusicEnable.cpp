/*
 * Keeps the stored music choice and the intro component in step, with Start applying the choice to
 * the scene.
 */
#include "game/MusicEnable.hpp"

#include "engine/context/PerEngine.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/preferences/Preferences.hpp"

Engine::Handle<MusicEnable>& MusicEnable::m_Instance() {
  static Engine::PerEngine<Engine::Handle<MusicEnable>> instance;
  return instance.Get();
}

// Only 1 counts as on: a stored 2 reads as off, and Start then rewrites it as 0.
bool MusicEnable::IsMusicEnabled() { return Engine::Preferences::GetInt(kMusicEnabledKey, 1) == 1; }

void MusicEnable::EnableMusic(bool value) {
  Engine::Preferences::SetInt(kMusicEnabledKey, value ? 1 : 0);
  if (m_MusicIntro) m_MusicIntro->set_enabled(value);
}

void MusicEnable::Start() {
  m_Instance() = this;
  EnableMusic(IsMusicEnabled());
}

void MusicEnable::VisitFields(Engine::FieldVisitor& v) { v("m_MusicIntro", m_MusicIntro); }
