#pragma once
#include <cstdint>

#include "engine/core/Behaviour.hpp"
#include "engine/maths/Vector2.hpp"

namespace Engine {

enum class ScaleMode : int32_t { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode : int32_t { MatchWidthOrHeight, Expand, Shrink };

// Sets its root canvas's scale factor: a constant one, or one scaled with the screen against the
// reference resolution (match 0 follows the width, 1 the height, between them a blend in log space;
// Expand takes the smaller ratio, Shrink the larger).
class CanvasScaler : public Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "CanvasScaler";

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1;
  Vector2 referenceResolution{800, 600};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0;
  float referencePixelsPerUnit = 100;

  // The factor for a screen of this size.
  float ScaleFor(Vector2 screen) const;
  void VisitFields(FieldVisitor& v) override;
};

}  // namespace Engine
