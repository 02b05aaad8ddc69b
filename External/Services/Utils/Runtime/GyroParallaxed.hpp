#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/maths/Vector3.hpp"

namespace Quillon::Services::Utils {

// Shifts its object from the local position it started at by the shared gyroscope offset × the speeds.
class GyroParallaxed final : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Quillon.Services.Utils", typeName = "GyroParallaxed";

  void Start() override;
  void Update() override;
  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  float _verticalSpeed = 100;
  float _horizontalSpeed = 100;
  Engine::Vector3 initialLocalPosition;
};

}  // namespace Quillon::Services::Utils
