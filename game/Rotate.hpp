#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/maths/Vector3.hpp"

// Spins its object: each world Euler angle grows by its speed in degrees per second of game time.
// Main thread only.
class Rotate : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "Rotate";

  float m_SpeedX = 0;
  float m_SpeedY = 50;
  float m_SpeedZ = 0;

  // Euler degrees, taken at start.
  Engine::Vector3 m_Angle;

  void Start() override;
  void Update() override;

  void VisitFields(Engine::FieldVisitor& v) override;
};
