#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/maths/Ray.hpp"
#include "engine/maths/Vector3.hpp"
#include "engine/physics2d/RaycastHit2D.hpp"
#include "game/MainComponent.hpp"

class InteractableObject;

// The game scene's touch manager, one of App's managers: every frame it reads the touches into 25
// finger slots (slot = finger id; a finger id outside 0 to 24 is ignored), finds by a 2D ray which
// object a new touch lands on (through the character panel's camera when the panel is open and the
// newest touch lies in its bottom 30 % of the screen) and calls the down, stay and up actions of that object's enabled
// interactive components for as long as the finger stays. Slots that hold no object drive the
// camera's pan, slots that hold one its edge scrolling; slot 0 also scrolls the character panel. While the pointer is
// over the UI a frame's touches are not read at all. Main thread only.
class InputProcess : public MainComponent {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "InputProcess";

  static constexpr int32_t kSlots = 25;
  // The bottom part of the screen where the character panel lies.
  static constexpr float kGuiAreaHeight = 0.3f;

  // A slot's interactive components: empty (never used, or its last touch hit an object without
  // any), filled (the finger holds an object) or null (the finger's last hold ended). Shared, so
  // that a call made over them keeps them while a callback replaces the slot's.
  using Components = std::shared_ptr<const std::vector<Engine::Handle<InteractableObject>>>;

  std::array<Components, kSlots> m_Components;
  std::array<Engine::Handle<Engine::GameObject>, kSlots> m_CurrentObject;
  // Each finger's last screen position, (x, y, 0) in pixels.
  std::array<Engine::Vector3, kSlots> m_MousePos{};
  // This frame's flags: the touch began; it moved or stayed still; it ended (a cancel sets none).
  std::array<bool, kSlots> down{};
  std::array<bool, kSlots> hold{};
  std::array<bool, kSlots> up{};
  // The last ray cast and its hit.
  Engine::Ray m_Ray;
  Engine::RaycastHit2D m_Hit;
  // While false the per-frame step does nothing.
  bool m_InputsEnabled = true;

  InputProcess();

  void Update() override;
  // Reads this frame's touches into the slots and dispatches their actions.
  void CaptureMouseStates();
  // The actions of one slot; the results tell whether components were called (up: always false).
  bool MouseDown(int32_t index);
  bool MouseHold(int32_t index);
  bool MouseUp(int32_t index);
  // The newest touch (else the pointer) lies in the bottom 30 % of the screen.
  bool IsInGUIArea() const;
  // The world position, seen through the character panel's camera (inGUI) or the main camera, lies in
  // the bottom 30 % of the screen; false without that camera.
  bool IsInGUIArea(Engine::Vector3 WorlsPos, bool inGUI) const;
  // The place in the engine's touch list of the first touch whose ray from the main camera meets a
  // collider of g; 0 when none does.
  int32_t GetDraggID(Engine::GameObject* g) const;
  // Hands the newest touch to g: reads the frame's touches, then g and its interactive components
  // fill that touch's slot and the enabled ones get their down action. Nothing without a touch.
  void ForceObjectDown(Engine::GameObject* g);
  // Ends every current touch's hold (its up action) and clears its flags.
  void ForceUpAll();
  void EnableInputs(bool value) { m_InputsEnabled = value; }

  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  static bool IsSlot(int32_t finger) { return finger >= 0 && finger < kSlots; }
  // Fills the slot with g and its interactive components; false when it has none.
  bool Hold(int32_t index, Engine::GameObject* g);
  // Calls the action on every enabled component the slot holds now.
  template <class Action>
  void CallEnabled(int32_t index, Action action);

  // GetDraggID's list of the object's colliders, kept for its room.
  mutable std::vector<Engine::Collider2D*> colliders_;
};
