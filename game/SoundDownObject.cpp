/*
 * Starts the sound ahead of the base touch handling, so it does not wait for what that does.
 */
#include "game/SoundDownObject.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/data/FieldVisitor.hpp"

void SoundDownObject::Start() {
  OrderedObject::Start();
  // Replaces any value already in m_Source, with null if the object has no source.
  m_Source = GetComponent<Engine::AudioSource>();
}

void SoundDownObject::ActionDown(Engine::Vector3 mousePosition) {
  if (m_Source) m_Source->Play();
  InteractableObject::ActionDown(mousePosition);
}

void SoundDownObject::VisitFields(Engine::FieldVisitor& v) {
  InteractableObject::VisitFields(v);
  v("m_Source", m_Source);
}
