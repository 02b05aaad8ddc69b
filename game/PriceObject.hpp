#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"

// The price the cash register shows when the object enters it.
class PriceObject : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "PriceObject";

  float m_Price = 1.99f;

  void VisitFields(Engine::FieldVisitor& v) override;
};
