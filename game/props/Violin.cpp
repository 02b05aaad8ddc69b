/*
 * Moves the bow between the violin and the wearer's left hand, each time after the base class has
 * handled the instrument. Without a bow in m_Stick, both visual methods do only the base's work.
 */
#include "game/props/Violin.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/data/MathsFields.hpp"
#include "game/Character.hpp"
#include "game/props/PoseInHand.hpp"

void Violin::Start() {
  InstrumentMount::Start();
  // A bow already set is kept; the child is looked up only as a fallback.
  if (!m_Stick) m_Stick = transform()->Find(kStick);
}

void Violin::ApplyMountVisual(CharacterTrigger* trigger) {
  InstrumentMount::ApplyMountVisual(trigger);
  Character* wearer = Wearer();
  // With no wearer the bow is neither moved nor shown.
  if (!m_Stick || !wearer) return;
  PoseInHand(*m_Stick, wearer->transform()->Find(Character::kLeftHand), m_StickTransform);
  m_Stick->gameObject()->SetActive(true);
}

void Violin::ResetVisual(CharacterTrigger* trigger) {
  InstrumentMount::ResetVisual(trigger);
  if (!m_Stick) return;
  m_Stick->SetParent(transform(), false);
  m_Stick->gameObject()->SetActive(false);
}

void Violin::VisitFields(Engine::FieldVisitor& v) {
  InstrumentMount::VisitFields(v);
  v("m_Stick", m_Stick);
  v("m_StickTransform", m_StickTransform);
}
