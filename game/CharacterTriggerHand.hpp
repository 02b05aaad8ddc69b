#pragma once
#include <string_view>

#include "engine/core/Handle.hpp"
#include "game/CharacterTrigger.hpp"

// A hand: an item in it frees the body, and while it holds a shop bag, items given to it go into
// the bag instead. Main thread only.
class CharacterTriggerHand : public CharacterTrigger {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "CharacterTriggerHand";

  // The character's body trigger, taken from the character when first needed.
  Engine::Handle<CharacterTrigger> m_BodyTrigger;

  // The base removal; then, from the hand's own acceptance, the body's item off as well.
  void RemoveCurrentMount(MountRefactor* nextMount, bool callFromSelf) override;
  // The hand holds an item that is a shop bag.
  bool IsHoldingShopBag() const;
  // Puts the object on the held bag's shelf line; nothing without a bag, a line or a gravity object.
  void MoveToShopBag(Engine::GameObject* object);

  void VisitFields(Engine::FieldVisitor& v) override;

 protected:
  // Into the held bag, else as the base with the take-off event keyed by the hand, unlogged.
  void MountOnRelease(MountRefactor* item) override;
};
