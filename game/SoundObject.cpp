/*
 * Looks up the object's sound source at start and plays it after the base class has handled a
 * click.
 */
#include "game/SoundObject.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/data/FieldVisitor.hpp"

void SoundObject::Start() {
  OrderedObject::Start();
  m_Source = GetComponent<Engine::AudioSource>();
}

void SoundObject::ActionClick(Engine::Vector3 mousePosition) {
  InteractableObject::ActionClick(mousePosition);
  // The handle is empty before Start or without a source; the base click has run all the same.
  if (m_Source) m_Source->Play();
}

void SoundObject::VisitFields(Engine::FieldVisitor& v) {
  InteractableObject::VisitFields(v);
  v("m_Source", m_Source);
}
