#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/maths/Vector3.hpp"

// The line an object stands on: its centre lies m_Center from the object's position, and it reaches
// m_Width / 2 to either side. Ordering, gravity and snapping measure from it.
class ObjectBottom : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "ObjectBottom";

  Engine::Vector3 m_Center;
  float m_Width = 0.5f;

  // In world space: the left side for 0, the centre for 1, the right side for 2, the zero vector for
  // any other index.
  Engine::Vector3 GetPointByIndex(int32_t i) const;

  void VisitFields(Engine::FieldVisitor& v) override;
};
