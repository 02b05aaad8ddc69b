/*
 * Lends the second half of a held instrument to the wearer's left hand and takes it back. Start
 * has to record the half's resting place first, because ResetVisual restores it from that record.
 */
#include "game/props/ClapperMount.hpp"

#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/data/MathsFields.hpp"
#include "game/Character.hpp"
#include "game/TransformStruct.hpp"
#include "game/props/PoseInHand.hpp"

void ClapperMount::Start() {
  InstrumentMount::Start();
  // Without a child, m_SeconHand is not set here and the visual steps have nothing to move.
  if (transform()->childCount() > 0) {
    m_SeconHand = transform()->GetChild(0);
    m_InitialPosition = m_SeconHand->localPosition();
  }
}

void ClapperMount::ApplyMountVisual(CharacterTrigger* trigger) {
  InstrumentMount::ApplyMountVisual(trigger);
  Character* wearer = Wearer();
  Engine::Transform* hand = wearer ? wearer->transform()->Find(Character::kLeftHand) : nullptr;
  if (m_SeconHand) PoseInHand(*m_SeconHand, hand, {m_MountPosition, m_MountRotation, m_Scale});
}

void ClapperMount::ResetVisual(CharacterTrigger* trigger) {
  InstrumentMount::ResetVisual(trigger);
  if (!m_SeconHand) return;
  // The parent comes first: the position, angles and scale below are local and describe the
  // resting pose only under the clapper.
  m_SeconHand->SetParent(transform(), false);
  m_SeconHand->set_localPosition(m_InitialPosition);
  m_SeconHand->set_localEulerAngles(Engine::Vector3::zero);
  m_SeconHand->set_localScale(Engine::Vector3::one);
}

void ClapperMount::VisitFields(Engine::FieldVisitor& v) {
  InstrumentMount::VisitFields(v);
  v("m_MountPosition", m_MountPosition);
  v("m_MountRotation", m_MountRotation);
}
