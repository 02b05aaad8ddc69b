#pragma once
#include <string_view>

#include "engine/maths/Vector3.hpp"
#include "game/ArmsUpMount.hpp"

// An arms-up item with a pose of its own in the right hand.
class CustomArmsUpMount : public ArmsUpMount {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "CustomArmsUpMount";

  Engine::Vector3 m_CPosition;
  Engine::Vector3 m_CRotation;
  Engine::Vector3 m_CScale{1, 1, 1};

  // The reversed visual; in a right hand then the pose m_CRotation, m_CScale, m_CPosition.
  void ApplyMountVisual(CharacterTrigger* trigger) override;

  void VisitFields(Engine::FieldVisitor& v) override;
};
