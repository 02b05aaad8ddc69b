#pragma once
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/render/TextAnchor.hpp"
#include "engine/ui/DrivenRectTransformTracker.hpp"
#include "engine/ui/ILayoutElement.hpp"
#include "engine/ui/RectOffset.hpp"

namespace Engine {

class RectTransform;

// Base of the layout groups: places the active child rects that do not ignore layout, inside the
// padding, aligned by childAlignment when they need less room than there is. Reports the sizes it
// needs to its own parent's layout. Changes queue a rebuild.
class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutGroup {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "LayoutGroup";

  const RectOffset& padding() const { return padding_; }
  void set_padding(RectOffset padding);
  TextAnchor childAlignment() const { return childAlignment_; }
  void set_childAlignment(TextAnchor alignment);

  // Collects the children; kinds then compute their totals.
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override {}
  float minWidth() const override { return totalMin_[0]; }
  float preferredWidth() const override { return totalPreferred_[0]; }
  float flexibleWidth() const override { return totalFlexible_[0]; }
  float minHeight() const override { return totalMin_[1]; }
  float preferredHeight() const override { return totalPreferred_[1]; }
  float flexibleHeight() const override { return totalFlexible_[1]; }

  void OnEnable() override { SetDirty(); }
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override { SetDirty(); }
  void OnTransformParentChanged() override { SetDirty(); }
  void VisitFields(FieldVisitor& v) override;

 protected:
  RectTransform* rectTransform() const;
  const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }
  float GetTotalMinSize(int32_t axis) const { return totalMin_[axis]; }
  float GetTotalPreferredSize(int32_t axis) const { return totalPreferred_[axis]; }
  float GetTotalFlexibleSize(int32_t axis) const { return totalFlexible_[axis]; }
  void SetLayoutInputForAxis(float min, float preferred, float flexible, int32_t axis);
  // 0, 0.5 or 1 along the axis (0: left or top).
  float GetAlignmentOnAxis(int32_t axis) const;
  // Where content needing requiredSpaceWithoutPadding starts along the axis, from the left or top.
  float GetStartOffset(int32_t axis, float requiredSpaceWithoutPadding) const;
  // Anchors the child to the top-left and places it `pos` in from the left or top edge, with the
  // size (or its current size) along the axis; the group then drives those properties.
  void SetChildAlongAxis(RectTransform* rect, int32_t axis, float pos);
  void SetChildAlongAxis(RectTransform* rect, int32_t axis, float pos, float size);
  void SetDirty();
  template <class T>
  void SetProperty(T& field, T value) {
    if (field == value) return;
    field = value;
    SetDirty();
  }

  DrivenRectTransformTracker tracker_;

 private:
  RectOffset padding_;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;
  std::vector<RectTransform*> rectChildren_;
  float totalMin_[2] = {0, 0};
  float totalPreferred_[2] = {0, 0};
  float totalFlexible_[2] = {0, 0};
};

}  // namespace Engine
