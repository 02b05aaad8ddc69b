#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/maths/Vector3.hpp"

// An area around the object, m_Width by m_Height about its position plus m_Center, that props draw
// random places from. Main thread only (the engine's random stream).
class RandomGroundPosition : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "RandomGroundPosition";

  Engine::Vector3 m_Center;
  float m_Height = 0.5f;
  float m_Width = 0;

  // Uniform over the area's width, in world x.
  float GetRandomWidth() const;
  // Uniform over the area's height, in world y.
  float GetRandomHeight() const;
  // The same with the upper end lowered to hitpointY when that is lower.
  float GetRandomHeight(float hitpointY) const;

  void VisitFields(Engine::FieldVisitor& v) override;
};
