/*
 * Extends removal on the body so that accepting an item there also empties both hands.
 */
#include "game/CharacterTriggerBody.hpp"

#include "engine/data/FieldVisitor.hpp"
#include "game/Character.hpp"

void CharacterTriggerBody::RemoveCurrentMount(MountRefactor* nextMount, bool callFromSelf) {
  CharacterTrigger::RemoveCurrentMount(nextMount, false);
  if (m_Parent) {
    if (!m_LeftTrigger) m_LeftTrigger = m_Parent->m_LeftTrigger;
    if (!m_RightTrigger) m_RightTrigger = m_Parent->m_RightTrigger;
  }
  if (!callFromSelf) return;
  for (CharacterTrigger* hand : {m_LeftTrigger.get(), m_RightTrigger.get()}) {
    if (!hand) continue;
    // The qualified call skips the hand's override, and null takes off an item of whatever type.
    // The base keeps m_MountedObject, so it is cleared next, or the hand would still count as
    // holding.
    hand->CharacterTrigger::RemoveCurrentMount(nullptr, false);
    hand->m_MountedObject = nullptr;
  }
}

void CharacterTriggerBody::VisitFields(Engine::FieldVisitor& v) {
  CharacterTrigger::VisitFields(v);
  v("m_LeftTrigger", m_LeftTrigger);
  v("m_RightTrigger", m_RightTrigger);
}
