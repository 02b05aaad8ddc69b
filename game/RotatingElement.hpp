#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"

// Turns its object about its own z axis by m_Speed degrees per second of game time. Main thread only.
class RotatingElement : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "RotatingElement";

  float m_Speed = 0;

  void Update() override;

  void VisitFields(Engine::FieldVisitor& v) override;
};
