#pragma once
#include <string_view>

#include "External/Services/Guielements/Runtime/GuiImageBasedTweenDock.hpp"
#include "External/Services/Utils/Runtime/MinMaxFloat.hpp"

// A sliding dock that, once when it wakes, scales _transformToScale to the screen's shape: with t
// the place of (longer side / shorter side) within _minMaxAspectRatio, the scale is
// _minMaxPopupScale at t, times _verticalMultiplier at t in portrait, set as (scale, scale, 1).
class GuiImageBasedTweenDockWithResize : public GuiImageBasedTweenDock {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "GuiImageBasedTweenDockWithResize";

  void Awake() override;

  void VisitFields(Engine::FieldVisitor& v) override;

  MinMaxFloat _minMaxPopupScale{1, 1.35f};
  MinMaxFloat _verticalMultiplier{1.1f, 0.95f};
  Engine::Handle<Engine::Transform> _transformToScale;
  MinMaxFloat _minMaxAspectRatio{1.3333f, 2.3333f};
};
