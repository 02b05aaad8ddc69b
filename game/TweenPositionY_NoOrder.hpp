#pragma once
#include <string_view>

#include "packages/propertytween/PropertyTween.hpp"

// Moves its object's local y from `from` to `to` (local x and z kept); the factor is not clamped.
// Set up in the editor; it has no start operation.
class TweenPositionY_NoOrder : public PropertyTween {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "TweenPositionY_NoOrder";

  float from = 0;
  float to = 0;

  void VisitFields(Engine::FieldVisitor& v) override;

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};
