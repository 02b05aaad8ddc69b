/*
 * Reacts to this item overlapping a character's head trigger: entering may start an expression and
 * shut the eyes, leaving opens them.
 */
#include "game/EmotionOnTrigger.hpp"

#include "engine/data/FieldVisitor.hpp"
#include "engine/physics2d/Collider2D.hpp"
#include "game/Character.hpp"
#include "game/HatTrigger.hpp"
#include "game/MovingObject.hpp"

namespace {

// Null for a null collider, one without a HatTrigger or one without a character, so callers test a
// single pointer.
Character* HeadOwner(Engine::Collider2D* other) {
  auto* head = other ? other->GetComponent<HatTrigger>() : nullptr;
  return head ? head->m_Parent.get() : nullptr;
}

}  // namespace

void EmotionOnTrigger::OnTriggerEnter2D(Engine::Collider2D* other) {
  auto* item = GetComponent<MovingObject>();
  Character* character = HeadOwner(other);
  if (!item || !item->m_IsDraggable || !character) return;
  if (!character->IsPlayingSound()) character->PlayFacialExpressionFast(m_Emotion, {});
  if (m_CloseEyes) character->CloseEyes();
}

// Unlike entry, this does not ask whether the item is draggable, so an item that stopped being so
// on the head still opens the eyes.
void EmotionOnTrigger::OnTriggerExit2D(Engine::Collider2D* other) {
  Character* character = HeadOwner(other);
  if (character && m_CloseEyes) character->OpenEyes();
}

void EmotionOnTrigger::VisitFields(Engine::FieldVisitor& v) {
  v("m_CloseEyes", m_CloseEyes);
  v("m_Emotion", m_Emotion);
}
