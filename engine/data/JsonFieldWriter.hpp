#pragma once
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/data/FieldVisitor.hpp"
#include "engine/data/ObjectReferences.hpp"

namespace Engine {

// Writes visited fields as members of a JSON object, in visiting (declaration) order. Floats are
// written in their shortest round-trip form, non-finite numbers as "NaN", "Infinity", "-Infinity",
// enums as numbers, empty optionals, pointers and handles as null. A reference the namer
// cannot name (or any reference without them) is written as null with a console warning.
class JsonFieldWriter final : public FieldVisitor {
 public:
  explicit JsonFieldWriter(nlohmann::ordered_json& object, ReferenceNamer* references = nullptr);

  void Visit(std::string_view name, FieldRef field) override;
  bool changesFields() const override { return false; }
  nlohmann::ordered_json Write(FieldRef field);

 private:
  nlohmann::ordered_json WriteStruct(FieldRef field);
  nlohmann::ordered_json WritePolymorphic(FieldRef field);
  nlohmann::ordered_json WriteReference(FieldRef field);

  nlohmann::ordered_json& object_;
  ReferenceNamer* references_;
};

}  // namespace Engine
