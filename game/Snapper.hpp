#pragma once
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "engine/core/Handle.hpp"
#include "engine/maths/Vector3.hpp"
#include "game/InteractableObject.hpp"

class SnapperHolder;

// An object that fits a slot (SnapperHolder). It sits on the scene object of the object's
// GravityObject, whose extra events the slots use and never auto-destruct. Main thread only.
class Snapper : public InteractableObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "Snapper";

  // The slot that holds it, or none.
  Engine::Handle<SnapperHolder> m_Parent;
  // Added to the slot's offset when it snaps.
  Engine::Vector3 m_Offset;
  int32_t m_InTriggerCount = 0;

  int32_t m_InTrigger() const { return m_InTriggerCount; }
  // Stores the value, never below 0.
  void set_m_InTrigger(int32_t value) { m_InTriggerCount = std::max(value, 0); }

  // Clears m_AutoDestructExtraEvent of the object's GravityObject, then the ordered object's start.
  void Start() override;

  void VisitFields(Engine::FieldVisitor& v) override;
};
