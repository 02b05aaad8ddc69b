#pragma once
#include <string_view>

#include "engine/maths/Vector3.hpp"
#include "game/InteractableObject.hpp"

// An object that turns to m_Rotation while touched and, with m_RotateBack, turns back on release
// unless it was released over an Up target. Main thread only.
class RotateOnDown : public InteractableObject {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "RotateOnDown";

  // Local Euler angles at start (recorded with m_RotateBack).
  Engine::Vector3 m_InitRotation;
  bool m_RotateBack = false;
  // Local Euler angles while touched.
  Engine::Vector3 m_Rotation;

  void Start() override;
  void ActionDown(Engine::Vector3 mousePosition) override;
  void ActionUp(Engine::Vector3 mousePosition) override;

  void VisitFields(Engine::FieldVisitor& v) override;
};
