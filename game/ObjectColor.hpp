#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/maths/Color.hpp"

// The colour of a food or drink, read by the mouths and the machines that take it in.
class ObjectColor : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "ObjectColor";

  Engine::Color m_Color{1, 1, 1, 1};

  void VisitFields(Engine::FieldVisitor& v) override;
};
