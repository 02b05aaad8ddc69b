/*
 * Poses an item on a character trigger and restores it afterwards. Both visuals pass through
 * ApplyPose, which stores the trigger that Wearer later follows to the character; ResetVisual
 * clears it. The pose plays no sound, so MountSound is a separate call.
 */
#include "game/MountRefactor.hpp"

#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/data/MathsFields.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "game/Character.hpp"
#include "game/CharacterTrigger.hpp"
#include "game/GameEffects.hpp"
#include "game/ShoeMount.hpp"

void MountRefactor::Start() {
  GravityObject::Start();
  m_InitRotation = transform()->localEulerAngles();
  m_InitScale = transform()->localScale();
}

void MountRefactor::SetParent(Engine::Transform* t) { transform()->SetParent(t); }

void MountRefactor::ResetVisual(CharacterTrigger* /*trigger*/) {
  m_Trigger = nullptr;
  transform()->set_localEulerAngles(m_InitRotation);
  // An object with a ShoeMount goes back to scale one, whatever scale it started with.
  transform()->set_localScale(GetComponent<ShoeMount>() ? Engine::Vector3::one : m_InitScale);
  m_IsMounted = false;
  EnableColliders(true);
}

void MountRefactor::ApplyMountVisual(CharacterTrigger* trigger) { ApplyPose(trigger, m_Rotation, m_Scale, m_Position); }

void MountRefactor::ApplyReversedMountVisual(CharacterTrigger* trigger) {
  // A half turn about y: position (1, 2, 3) becomes (−1, 2, −3) and a y rotation of 90 becomes
  // 270.
  ApplyPose(trigger, {m_Rotation.x, m_Rotation.y + 180, m_Rotation.z}, m_Scale,
            {-m_Position.x, m_Position.y, -m_Position.z});
}

void MountRefactor::ApplyPose(CharacterTrigger* trigger, Engine::Vector3 rotation, Engine::Vector3 scale,
                              Engine::Vector3 position) {
  m_Trigger = trigger;
  m_IsMounted = true;
  Engine::Transform* own = transform();
  own->set_localEulerAngles(rotation);
  own->set_localScale(scale);
  own->set_localPosition(position);
  EnableColliders(false);
}

void MountRefactor::MountSound() {
  if (m_HasMountSound) PlayGameSound(m_SoundType);
}

void MountRefactor::EnableColliders(bool value) {
  // With m_CanUnmount set the colliders stay as they are, worn or not. The flag must not turn true
  // while the item is worn, or ResetVisual would return here and leave them off.
  if (m_CanUnmount) return;
  for (Engine::Collider2D* collider : GetComponents<Engine::Collider2D>()) collider->set_enabled(value);
}

Character* MountRefactor::Wearer() const {
  CharacterTrigger* trigger = m_Trigger.get();
  return trigger ? trigger->m_Parent.get() : nullptr;
}

void MountRefactor::VisitFields(Engine::FieldVisitor& v) {
  GravityObject::VisitFields(v);
  v("m_Emotion", m_Emotion);
  v("m_CanUnmount", m_CanUnmount);
  v("m_HasMountSound", m_HasMountSound);
  v("m_SoundType", m_SoundType);
  v("m_Type", m_Type);
  v("m_Position", m_Position);
  v("m_Rotation", m_Rotation);
  v("m_Scale", m_Scale);
}
