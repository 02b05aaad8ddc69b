/*
 * Derives one uniform scale from the screen size and applies it in Awake; later size changes leave
 * it as it is.
 */
#include "External/Services/Guielements/Runtime/GuiImageBasedTweenDockWithResize.hpp"

#include <algorithm>

#include "engine/data/FieldVisitor.hpp"
#include "engine/input/Screen.hpp"

void GuiImageBasedTweenDockWithResize::Awake() {
  if (!_transformToScale) return;
  const auto width = static_cast<float>(Engine::Screen::width());
  const auto height = static_cast<float>(Engine::Screen::height());
  // With the default ranges, 1920 × 1080 gives ratio 1.778, t 0.444 and scale 1.156; 1080 × 1920
  // has the same t, but its scale is also multiplied by 1.033, giving 1.194.
  const float t = _minMaxAspectRatio.InverseLerp(std::max(width, height) / std::min(width, height));
  float scale = _minMaxPopupScale.Lerp(t);
  if (width < height) scale *= _verticalMultiplier.Lerp(t);
  _transformToScale->set_localScale({scale, scale, 1});
}

void GuiImageBasedTweenDockWithResize::VisitFields(Engine::FieldVisitor& v) {
  GuiImageBasedTweenDock::VisitFields(v);
  v("_minMaxPopupScale", _minMaxPopupScale);
  v("_verticalMultiplier", _verticalMultiplier);
  v("_transformToScale", _transformToScale);
  v("_minMaxAspectRatio", _minMaxAspectRatio);
}
