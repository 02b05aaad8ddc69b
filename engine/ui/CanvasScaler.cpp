/*
 * Computes the factor that a canvas applies to its rect, from the screen size and the public
 * settings; it stores nothing itself.
 */
#include "engine/ui/CanvasScaler.hpp"

#include <algorithm>
#include <cmath>

#include "engine/data/FieldVisitor.hpp"
#include "engine/data/MathsFields.hpp"

namespace Engine {

float CanvasScaler::ScaleFor(Vector2 screen) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
  // Guards the divisions below; a reference without area means no scaling.
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  // For 1600 x 600 against 800 x 600 the ratios are 2 and 1, so Expand gives 1 and Shrink 2.
  float widthRatio = screen.x / referenceResolution.x, heightRatio = screen.y / referenceResolution.y;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
      return std::min(widthRatio, heightRatio);
    case ScreenMatchMode::Shrink:
      return std::max(widthRatio, heightRatio);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // Blending logarithms treats doubling and halving as equal and opposite: ratios 2 and 0.5 at
  // match 0.5 give 1, where a plain average would give 1.25.
  float logScale = std::log2(widthRatio) * (1 - match) + std::log2(heightRatio) * match;
  return std::exp2(logScale);
}

void CanvasScaler::VisitFields(FieldVisitor& v) {
  v("m_UiScaleMode", uiScaleMode);
  v("m_ScaleFactor", scaleFactor);
  v("m_ReferenceResolution", referenceResolution);
  v("m_ScreenMatchMode", screenMatchMode);
  v("m_MatchWidthOrHeight", matchWidthOrHeight);
  v("m_ReferencePixelsPerUnit", referencePixelsPerUnit);
}

}  // namespace Engine
