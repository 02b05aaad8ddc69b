#pragma once
#include <string_view>

#include "engine/maths/Vector3.hpp"
#include "game/InteractableObject.hpp"

// An object that lands turned to m_Rotation (in the world) and, with m_RotateBack, turns back to its
// start angles when touched again. Main thread only.
class RotateOnGround : public InteractableObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "RotateOnGround";

  // Local Euler angles at start (recorded with m_RotateBack).
  Engine::Vector3 m_InitRotation;
  bool m_RotateBack = false;
  // World Euler angles after landing.
  Engine::Vector3 m_Rotation;

  // The ordered object's start, the start angles, and Rotate as the landing action of the object's
  // gravity.
  void Start() override;
  // The base down, then RotateBack.
  void ActionDown(Engine::Vector3 mousePosition) override;

  // World Euler angles = m_Rotation.
  virtual void Rotate();
  // With m_RotateBack, local Euler angles = m_InitRotation.
  virtual void RotateBack();

  void VisitFields(Engine::FieldVisitor& v) override;
};
