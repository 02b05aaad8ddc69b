#pragma once
#include <string_view>

#include "engine/maths/Vector3.hpp"
#include "game/MountRefactor.hpp"

// A beard: put on at the head's "Mouth", then kept under the head's "BeardParent". The beard shelf
// it may come from (m_Shelves) joins with the beauty props. Main thread only.
class BeardMount : public MountRefactor {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "BeardMount";

  bool m_UseManualInitScale = false;
  Engine::Vector3 m_ManualInitScale{1, 1, 1};

  // The base start, then the manual initial scale where it is used.
  void Start() override;
  // Under t's child "Mouth"; nothing when t or "Mouth" is missing.
  void SetParent(Engine::Transform* t) override;
  // The base visual, then moved (keeping its world pose) under the trigger's "BeardParent".
  void ApplyMountVisual(CharacterTrigger* trigger) override;

  void VisitFields(Engine::FieldVisitor& v) override;
};
