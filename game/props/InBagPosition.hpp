#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/maths/Vector3.hpp"

// Where an object sits inside a gift bag: its local position and Euler angles there. An object
// without one never goes into a bag. Main thread only.
class InBagPosition : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "InBagPosition";

  Engine::Vector3 m_Position;
  Engine::Vector3 m_Rotation;

  void VisitFields(Engine::FieldVisitor& v) override;
};
