/*
 * Splits fitting into a request and the work itself: mode changes, enabling, disabling and resizes
 * only mark the layout, while the two SetLayout methods do the sizing. SetLayoutHorizontal must
 * run before SetLayoutVertical, because it clears the tracker they share.
 */
#pragma once
#include <cstdint>

#include "engine/core/Behaviour.hpp"
#include "engine/ui/DrivenRectTransformTracker.hpp"
#include "engine/ui/ILayoutElement.hpp"

namespace Engine {

// Sizes its own rect to what its layout elements report, per axis: left alone, min or preferred.
class ContentSizeFitter : public Behaviour, public ILayoutSelfController {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "ContentSizeFitter";

  enum class FitMode : int32_t { Unconstrained, MinSize, PreferredSize };

  FitMode horizontalFit() const { return fit_[0]; }
  void set_horizontalFit(FitMode mode) { Set(0, mode); }
  FitMode verticalFit() const { return fit_[1]; }
  void set_verticalFit(FitMode mode) { Set(1, mode); }

  void SetLayoutHorizontal() override { Fit(0); }
  void SetLayoutVertical() override { Fit(1); }
  void OnEnable() override { SetDirty(); }
  void OnDisable() override;
  // The size an axis needs can depend on the other one, as with wrapped text, so a resize asks for
  // a new layout.
  void OnRectTransformDimensionsChange() override { SetDirty(); }
  void VisitFields(FieldVisitor& v) override;

 private:
  void Set(int32_t axis, FitMode mode);
  void Fit(int32_t axis);
  void SetDirty();

  // Indexed by axis: 0 is horizontal, 1 vertical.
  FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
  DrivenRectTransformTracker tracker_;
};

}  // namespace Engine
