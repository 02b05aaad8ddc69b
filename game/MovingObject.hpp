#pragma once
#include <string_view>

#include "engine/maths/Vector3.hpp"
#include "game/InteractableObject.hpp"

// An interactable object that follows the finger: a down picks it (lifted by pickOffset relative to
// the finger over 0.2 s), each stay moves it to the finger, clamped to its floor and drawn in front
// (layer Selected), and the up puts it back in its idle depth. Main thread only.
class MovingObject : public InteractableObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "MovingObject";

  static constexpr float kPickSeconds = 0.2f;
  // The class-wide touch-control switch that selects m_PickOffset as the pick's lift (off it would be
  // zero); a constant in this build.
  static constexpr bool touchControl = true;

  // The dragged object sits at pickOffset from the finger instead of where it was grabbed.
  bool m_LockPickPosition = false;
  // A holder may carry it.
  bool m_CanBeHolding = true;
  // A conveyor may move it.
  bool m_CanBeDraggingByTriggers = true;
  bool m_CanDrag = true;
  // While dragged the position is clamped to the floor and ordered in layer Selected.
  bool m_CanOrderWhileDragging = true;
  // True while a finger drags the object.
  bool m_IsDraggable = false;
  // The finger's world point minus the object's position, animated after the pick; zero when not
  // dragged.
  Engine::Vector3 m_StartDragOffset;
  Engine::Vector3 m_PickOffset{0, 0.2f, 0};

  // The lift of a picked object: m_PickOffset while touchControl is on.
  Engine::Vector3 pickOffset() const { return touchControl ? m_PickOffset : Engine::Vector3::zero; }

  // Writes m_CanBeDraggingByTriggers into every MovingObject of the scene object.
  void EnableDraggingByTriggers(bool value);

  // The base down, then, while m_CanDrag, the pick: dragged, the offset from the finger taken and
  // tweened (TweenStartDragOffset, 0.2 s, ease-out) to pickOffset with m_LockPickPosition, else to
  // itself minus pickOffset (unless that is zero).
  void ActionDown(Engine::Vector3 mousePosition) override;
  // The base up, then, while m_CanDrag: no longer dragged, ordered in layer Idle when m_CanOrder, the
  // offset zero.
  void ActionUp(Engine::Vector3 mousePosition) override;
  // ProcessMovement only: a moving object runs no Hold events.
  void ActionStay(Engine::Vector3 mousePosition) override;

  // Moves the object by m_StartDragOffset with m_LockPickPosition, else by m_PickOffset.
  virtual void ApplyDownOffset();
  // While m_CanDrag: to the finger's world point (main camera) minus m_StartDragOffset, ordered in
  // layer Selected on its floor when m_CanOrderWhileDragging. Nothing without a main camera.
  virtual void ProcessMovement(Engine::Vector3 mousePosition);

  void VisitFields(Engine::FieldVisitor& v) override;
};
