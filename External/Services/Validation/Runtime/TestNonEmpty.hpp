#pragma once
#include <string_view>
#include <vector>

#include "External/Services/Validation/Runtime/FieldMarkers.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"

namespace Validation::Tests {

// A sample for the validator: a list that must be non-empty and never absent.
class TestNonEmpty : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Validation.Tests", typeName = "TestNonEmpty";
  static const std::vector<MarkedField>& FieldMarkers();

  std::vector<Engine::Handle<Engine::GameObject>> objects;

  void VisitFields(Engine::FieldVisitor& v) override;
};

}  // namespace Validation::Tests
