/*
 * Turns a SoundType into a clip through the table and plays it either on the manager's own source
 * or on a temporary child object. Init must run first, as the one-shots stay silent without
 * m_Source. The instrument half keeps a list of handles whose front entry is the clock that later
 * instruments copy their playback position from.
 */
#include "game/SoundManager.hpp"

#include <algorithm>

#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/core/YieldInstruction.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/scenes/Instantiate.hpp"
#include "support/EnumTraits.hpp"

void SoundManager::Init() { m_Source = GetComponent<Engine::AudioSource>(); }

Engine::AudioClip* SoundManager::ClipOf(SoundType type) const {
  auto index = static_cast<size_t>(type);
  // An entry inside the table whose clip is empty gives null without a log; only a type past the
  // end is logged.
  if (index < m_Sounds.size()) return m_Sounds[index].get();
  Log::Error("SoundManager: the sound table has no entry for " + Support::EnumName(type));
  return nullptr;
}

void SoundManager::PlayOneShot(SoundType type) {
  if (type == SoundType::None) return;
  if (Engine::AudioClip* clip = ClipOf(type)) PlayOneShot(clip);
}

void SoundManager::PlayOneShot(Engine::AudioClip* clip) {
  if (m_Source) m_Source->PlayOneShot(clip);
}

void SoundManager::PlayOneShot(SoundType type, float delay) { StartRoutine(PlayOneShotAfter(type, delay)); }

Engine::Routine SoundManager::PlayOneShotAfter(SoundType type, float delay) {
  // The type is looked up after the wait, so None or a missing entry is dealt with only then.
  co_yield Engine::WaitForSeconds(delay);
  PlayOneShot(type);
}

// None is not filtered out here as it is in PlayOneShot; it is looked up like any other type.
Engine::GameObject* SoundManager::CreateAudioShot(SoundType type) { return CreateAudioShot(ClipOf(type)); }

Engine::GameObject* SoundManager::CreateAudioShot(Engine::AudioClip* clip) {
  if (!clip) return nullptr;
  if (!m_AudioShot) {
    Log::Error("SoundManager: there is no sound-object template");
    return nullptr;
  }
  Engine::GameObject* shot = Engine::Instantiate(m_AudioShot.get(), transform());
  if (auto* source = shot->GetComponent<Engine::AudioSource>()) {
    source->clip = clip;
    source->Play();
  }
  // The object is destroyed after the clip's length even when it has no source, so callers must
  // not keep the returned pointer longer than that.
  Engine::Object::Destroy(shot, clip->length());
  return shot;
}

void SoundManager::DropGoneInstruments() {
  std::erase_if(m_Instruments, [](const Engine::Handle<Engine::Transform>& instrument) { return !instrument; });
}

void SoundManager::AddInstrument(Engine::Transform* t) {
  DropGoneInstruments();
  m_Instruments.emplace_back(t);
}

void SoundManager::RemoveInstrument(Engine::Transform* t) {
  // With the gone entries dropped, no handle reads as null, so a null t removes nothing.
  DropGoneInstruments();
  auto found = std::find_if(m_Instruments.begin(), m_Instruments.end(),
                            [t](const Engine::Handle<Engine::Transform>& instrument) { return instrument.get() == t; });
  if (found != m_Instruments.end()) m_Instruments.erase(found);
}

bool SoundManager::HasInstrument(Engine::Transform* t) const {
  // This const method cannot drop gone entries, which read as null; without the test of t, a null
  // t would match one of them.
  return t && std::any_of(m_Instruments.begin(), m_Instruments.end(),
                          [t](const Engine::Handle<Engine::Transform>& instrument) { return instrument.get() == t; });
}

float SoundManager::GetInstrumentDelta() {
  DropGoneInstruments();
  if (m_Instruments.empty()) return 0;
  auto* source = m_Instruments.front()->GetComponent<Engine::AudioSource>();
  return source ? source->time() : 0.0f;
}

void SoundManager::StartInstrumentLoop(Engine::Transform* instrument, Engine::AudioSource* source,
                                       Engine::AudioClip* clip) {
  if (!instrument || !source || !clip) return;
  if (!HasInstrument(instrument)) AddInstrument(instrument);
  // Read after registering, so the list is not empty, and before the source is touched. If the
  // oldest instrument is at 3.2 s, the new loop starts and then jumps to 3.2 s.
  float delta = GetInstrumentDelta();
  source->clip = clip;
  source->loop = true;
  source->Play();
  source->set_time(delta);
}

void SoundManager::VisitFields(Engine::FieldVisitor& v) {
  // m_Source and m_Instruments are left out: Init finds the one and the instrument calls fill the
  // other.
  v("m_Sounds", m_Sounds);
  v("m_AudioShot", m_AudioShot);
}
