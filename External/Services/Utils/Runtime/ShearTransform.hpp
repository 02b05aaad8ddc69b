#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"

namespace Quillon::Services::Utils {

// Squashes its object vertically by cos(isometricAngle) and turns it about z, turning the child (the
// first child unless set) back by rotationAngle, so a square child shows as an isometric diamond.
class ShearTransform final : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Quillon.Services.Utils", typeName = "ShearTransform";

  float isometricAngle = 30;  // degrees
  float rotationAngle = 45;   // degrees
  float rotationAngle2 = 0;   // degrees
  Engine::Handle<Engine::Transform> childTransform;

  void Start() override;
  void Update() override;
  void VisitFields(Engine::FieldVisitor& v) override;
};

}  // namespace Quillon::Services::Utils
