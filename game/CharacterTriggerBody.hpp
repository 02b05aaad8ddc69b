#pragma once
#include <string_view>

#include "engine/core/Handle.hpp"
#include "game/CharacterTrigger.hpp"

// The body: an item on it makes both hands drop what they hold. Main thread only.
class CharacterTriggerBody : public CharacterTrigger {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "CharacterTriggerBody";

  // The character's hands, taken from the character when first needed.
  Engine::Handle<CharacterTrigger> m_LeftTrigger;
  Engine::Handle<CharacterTrigger> m_RightTrigger;

  // The base removal; then, from the body's own acceptance, the left and then the right hand's item
  // off as well.
  void RemoveCurrentMount(MountRefactor* nextMount, bool callFromSelf) override;

  void VisitFields(Engine::FieldVisitor& v) override;
};
