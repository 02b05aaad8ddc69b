/*
 * Adds two rules to the base trigger: accepting an item in the hand also empties the body, and a
 * held shop bag takes in further items instead of being replaced. MountOnRelease chooses between
 * the two paths.
 */
#include "game/CharacterTriggerHand.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "game/Character.hpp"
#include "game/ComponentByName.hpp"
#include "game/GravityObject.hpp"
#include "game/HoldingObject.hpp"
#include "game/MountRefactor.hpp"

void CharacterTriggerHand::RemoveCurrentMount(MountRefactor* nextMount, bool callFromSelf) {
  CharacterTrigger::RemoveCurrentMount(nextMount, false);
  if (!m_BodyTrigger && m_Parent) m_BodyTrigger = m_Parent->m_BodyTrigger;
  if (!callFromSelf || !m_BodyTrigger) return;
  // Runs even if the base call above kept the hand's item because the types differ. The body's own
  // override is bypassed, so the removal does not come back to the hands.
  m_BodyTrigger->CharacterTrigger::RemoveCurrentMount(nullptr, false);
  m_BodyTrigger->m_MountedObject = nullptr;
}

bool CharacterTriggerHand::IsHoldingShopBag() const {
  const MountRefactor* held = m_MountedObject.get();
  return held && FindComponentByName(held->gameObject(), "ShopCart");
}

void CharacterTriggerHand::MoveToShopBag(Engine::GameObject* object) {
  if (!IsHoldingShopBag() || !object) return;
  auto* line = m_MountedObject->GetComponentInChildren<HoldingObject>();
  auto* gravity = object->GetComponent<GravityObject>();
  if (!line || !gravity) return;
  Engine::Handle<MovingObject> held(gravity);
  // An object already on the line is not listed twice, but it is still moved to its place below.
  if (std::find(line->m_HoldingObjects.begin(), line->m_HoldingObjects.end(), held) == line->m_HoldingObjects.end())
    line->m_HoldingObjects.push_back(held);
  line->MoveToHold(gravity);
}

void CharacterTriggerHand::MountOnRelease(MountRefactor* item) {
  // The item is not mounted in this case: the bag stays the hand's current item and no take-off
  // event is added.
  if (IsHoldingShopBag()) {
    MoveToShopBag(item->gameObject());
    return;
  }
  RemoveCurrentMount(item, true);
  MountObject(item, true);
  // The hand's object is also the key RemoveCurrentMount uses, so replacing the item withdraws
  // this event.
  item->AddEvent(ActionType::Down, gameObject(), TakeOff(item, gameObject(), false), kTakeOffDistance);
  FlipHand(item, true);
}

void CharacterTriggerHand::VisitFields(Engine::FieldVisitor& v) {
  CharacterTrigger::VisitFields(v);
  v("m_BodyTrigger", m_BodyTrigger);
}
