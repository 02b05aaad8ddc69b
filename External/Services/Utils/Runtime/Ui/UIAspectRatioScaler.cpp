/*
 * Maps the screen's aspect to a scale by a clamped linear blend, then publishes both values.
 * Update decides when a change is large enough, and ApplyScale does the work.
 */
#include "External/Services/Utils/Runtime/Ui/UIAspectRatioScaler.hpp"

#include <algorithm>
#include <cmath>

#include "External/Services/Utils/Runtime/Functional/Reactive/RxRef.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/input/Screen.hpp"

using Fablet::core::reactive::RxRef;

UIAspectRatioScaler::UIAspectRatioScaler()
    : _localScaleRx(RxRef<>::A(Engine::Vector3::one)), _aspectRatio(RxRef<>::A(0.0f)) {}

bool UIAspectRatioScaler::ScreenHasHeight() { return Engine::Screen::height() != 0; }

float UIAspectRatioScaler::ScreenAspect() {
  return static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height());
}

void UIAspectRatioScaler::ApplyScale() {
  if (!ScreenHasHeight()) return;
  float aspect = ScreenAspect();
  // Equal limits would divide by zero, so they select minScale. With limits 1.3 and 2, an aspect
  // of 1.65 gives 0.5 and 2.2 is clamped to 1.
  float t = minAspect == maxAspect ? 0 : std::clamp((aspect - minAspect) / (maxAspect - minAspect), 0.0f, 1.0f);
  Engine::Vector3 scale = minScale + (maxScale - minScale) * t;
  transform()->set_localScale(scale);
  _localScaleRx->set_value(scale);
  _aspectRatio->set_value(aspect);
}

void UIAspectRatioScaler::Update() {
  if (!ScreenHasHeight()) return;
  float aspect = ScreenAspect();
  if (std::abs(aspect - lastAspect) <= threshold) return;
  ApplyScale();
  // Moves only after an apply, so slow drift adds up until it passes the threshold.
  lastAspect = aspect;
}

void UIAspectRatioScaler::VisitFields(Engine::FieldVisitor& v) {
  v("minAspect", minAspect);
  v("maxAspect", maxAspect);
  v("minScale", minScale);
  v("maxScale", maxScale);
}
