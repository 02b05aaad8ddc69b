#pragma once
#include <string_view>
#include <vector>

#include "External/Services/Validation/Runtime/FieldMarkers.hpp"
#include "External/Services/Validation/Runtime/ICustomValidation.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"

namespace Validation::Tests {

// A sample for the validator: reports "Wrong name on 3rd object in array." (Critical_Test) unless
// the third object is named "aabb"; an absent or missing third object counts as wrong.
class TestCustomValidation : public Engine::Behaviour, public ICustomValidation {
 public:
  static constexpr std::string_view typeNamespace = "Validation.Tests", typeName = "TestCustomValidation";
  static const std::vector<MarkedField>& FieldMarkers();

  std::vector<Engine::Handle<Engine::GameObject>> objects;

  void VisitFields(Engine::FieldVisitor& v) override;
  Support::Seq<std::shared_ptr<ICustomError>> Validate() override;
};

}  // namespace Validation::Tests
