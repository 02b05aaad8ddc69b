#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"

// Grows or shrinks its object smoothly to the uniform scale m_Target, by at most m_Speed a second.
class ScaleTarget : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "ScaleTarget";

  float m_Target = 1;
  // Scale units per second.
  float m_Speed = 1;

  void Update() override;
  void VisitFields(Engine::FieldVisitor& v) override;
};
