#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"

namespace Engine {

// Rises from where it was made and destroys its object after its lifetime.
class Spark : public Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "Spark";

  float lifetime = 1.5f;
  float riseSpeed = 1.0f;  // units per second

  void VisitFields(FieldVisitor& v) override;
  void Start() override;
  void Update() override;
};

}  // namespace Engine
