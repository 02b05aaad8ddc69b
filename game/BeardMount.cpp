/*
 * Moves a beard through two parents: SetParent hangs it on the mouth, and ApplyMountVisual,
 * relying on that parent, climbs from the mouth to the head to find the final one.
 */
#include "game/BeardMount.hpp"

#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/data/MathsFields.hpp"

void BeardMount::Start() {
  MountRefactor::Start();
  if (m_UseManualInitScale) m_InitScale = m_ManualInitScale;
}

void BeardMount::SetParent(Engine::Transform* t) {
  if (Engine::Transform* mouth = t ? t->Find("Mouth") : nullptr) transform()->SetParent(mouth);
}

void BeardMount::ApplyMountVisual(CharacterTrigger* trigger) {
  MountRefactor::ApplyMountVisual(trigger);
  // The head is reached through the current parent, so SetParent must have succeeded before; a
  // missing link leaves the beard where it is.
  Engine::Transform* mouth = transform()->parent();
  Engine::Transform* head = mouth ? mouth->parent() : nullptr;
  if (Engine::Transform* beardParent = head ? head->Find("BeardParent") : nullptr) transform()->SetParent(beardParent);
}

void BeardMount::VisitFields(Engine::FieldVisitor& v) {
  MountRefactor::VisitFields(v);
  v("m_UseManualInitScale", m_UseManualInitScale);
  v("m_ManualInitScale", m_ManualInitScale);
  v("m_Shelves", m_Shelves);
}
