#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"
#include "engine/maths/Vector3.hpp"
#include "game/MountRefactor.hpp"

// A beard: put on at the head's "Mouth", then kept under the head's "BeardParent"; a shaved beard goes
// back to its shelf (m_Shelves). Main thread only.
class BeardMount : public MountRefactor {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "BeardMount";

  bool m_UseManualInitScale = false;
  Engine::Vector3 m_ManualInitScale{1, 1, 1};
  // The BeardShelves that takes the beard back when it is shaved off; a props component, so held by
  // its base here (the game library does not see the props).
  Engine::Handle<Engine::Behaviour> m_Shelves;

  // The base start, then the manual initial scale where it is used.
  void Start() override;
  // Under t's child "Mouth"; nothing when t or "Mouth" is missing.
  void SetParent(Engine::Transform* t) override;
  // The base visual, then moved (keeping its world pose) under the trigger's "BeardParent".
  void ApplyMountVisual(CharacterTrigger* trigger) override;

  void VisitFields(Engine::FieldVisitor& v) override;
};
