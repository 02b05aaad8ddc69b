#pragma once
#include <string_view>

#include "engine/core/Handle.hpp"
#include "game/InteractableObject.hpp"

// A lamp switched by a tap: its light m_Target shows while it is on, with the LightOn and LightOff
// sounds. Main thread only.
class ToggleLamp : public InteractableObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "ToggleLamp";

  // False at start: off.
  bool m_Enabled = false;
  Engine::Handle<Engine::GameObject> m_Target;

  // The base click, then the lamp switches.
  void ActionClick(Engine::Vector3 mousePosition) override;

  void VisitFields(Engine::FieldVisitor& v) override;
};
