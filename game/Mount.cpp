/*
 * Records the item's rotation and scale at start, swaps in the configured local pose when mounted
 * and puts the recorded values back on reset. Both mount visuals go through ApplyPose, so sound,
 * flag and pose change together.
 */
#include "game/Mount.hpp"

#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/data/MathsFields.hpp"
#include "game/Character.hpp"
#include "game/CharacterTrigger.hpp"
#include "game/GameEffects.hpp"

void Mount::Start() {
  GravityObject::Start();
  m_StartRotation = transform()->localEulerAngles();
  m_StartScale = transform()->localScale();
  m_AutoDestructExtraEvent = false;
}

void Mount::ResetVisual(CharacterTrigger* trigger) {
  // Without a trigger or a parent character the floor stays as it was.
  if (Character* character = trigger ? trigger->m_Parent.get() : nullptr) set_m_Floor(character->m_Floor());
  transform()->set_localEulerAngles(m_StartRotation);
  transform()->set_localScale(m_StartScale);
  m_IsMounted = false;
}

void Mount::ApplyMountVisual(CharacterTrigger* /*trigger*/) { ApplyPose(m_Rotation, m_Position); }

void Mount::ApplyReversedMountVisual(CharacterTrigger* /*trigger*/) {
  // A half turn about y: a y rotation of 30 becomes 210, and position (0.2, 1, −0.1) becomes
  // (−0.2, 1, 0.1).
  ApplyPose({m_Rotation.x, m_Rotation.y + 180, m_Rotation.z}, {-m_Position.x, m_Position.y, -m_Position.z});
}

void Mount::ApplyPose(Engine::Vector3 rotation, Engine::Vector3 position) {
  PlayMountSound();
  m_IsMounted = true;
  transform()->set_localEulerAngles(rotation);
  transform()->set_localScale(m_Scale);
  transform()->set_localPosition(position);
}

void Mount::PlayMountSound() { PlayGameSound(SoundType::PickHand); }

void Mount::VisitFields(Engine::FieldVisitor& v) {
  GravityObject::VisitFields(v);
  v("m_Type", m_Type);
  v("m_Position", m_Position);
  v("m_Rotation", m_Rotation);
  v("m_Scale", m_Scale);
}
