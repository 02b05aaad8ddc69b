#pragma once
#include <string_view>
#include <vector>

#include "External/Services/Validation/Runtime/FieldMarkers.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"

namespace Validation::Tests {

// A sample for the validator: a reference that must never be absent.
class TestNoNull : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Validation.Tests", typeName = "TestNoNull";
  static const std::vector<MarkedField>& FieldMarkers();

  Engine::Handle<Engine::GameObject> go;

  void VisitFields(Engine::FieldVisitor& v) override;
};

}  // namespace Validation::Tests
