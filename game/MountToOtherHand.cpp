/*
 * Sends an item to the hand chosen by m_HandType when it is parented, going through the receiving
 * trigger's character to find the other hand. If any step of that lookup fails, the parent stays
 * as it was.
 */
#include "game/MountToOtherHand.hpp"

#include <string>

#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "game/Character.hpp"
#include "game/CharacterTrigger.hpp"

void MountToOtherHand::SetParent(Engine::Transform* t) {
  if (!t || m_HandType == HandType::Both) return;
  bool right = m_HandType == HandType::Right;
  // The test is on the name alone: a receiver called "RightArm3 1" takes a Right item directly,
  // and m_OtherHand keeps its earlier value.
  if (t->gameObject()->name().find(right ? "Right" : "Left") != std::string::npos) {
    transform()->SetParent(t);
    return;
  }
  auto* received = t->GetComponent<CharacterTrigger>();
  Character* character = received ? received->m_Parent.get() : nullptr;
  Engine::Transform* hand = character ? character->transform()->Find(right ? kRightHandPath : kLeftHandPath) : nullptr;
  if (!hand) return;
  m_OtherHand = hand->GetComponent<CharacterTrigger>();
  transform()->SetParent(hand);
}

void MountToOtherHand::VisitFields(Engine::FieldVisitor& v) {
  AnimatingMount::VisitFields(v);
  v("m_HandType", m_HandType);
}
