#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/Handle.hpp"
#include "engine/maths/Vector3.hpp"
#include "game/InteractableObject.hpp"

namespace Engine {
class SpriteRenderer;
}

// A floor's elevator call button: it sinks in (outline hidden) while pressed, and a tap sends the
// elevator to its floor unless the camera is already there. Main thread only.
class ElevatorButton : public InteractableObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "ElevatorButton";

  int32_t m_FloorNumber = 0;
  // The local position at start, and while pressed.
  Engine::Vector3 m_OffPosition;
  Engine::Vector3 m_OnPosition;
  // The sprite view of the child "ElevatorOutline".
  Engine::Handle<Engine::SpriteRenderer> m_Outline;

  void Start() override;
  void ActionDown(Engine::Vector3 mousePosition) override;
  void ActionUp(Engine::Vector3 mousePosition) override;
  void ActionClick(Engine::Vector3 mousePosition) override;
  // Another floor than the camera's: the elevator sound, the ride there and the docks' buttons
  // reactivated; nothing on the current floor or without a game root.
  void SwitchFloor();

  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  void ShowOutline(bool shown);
};
