#pragma once
#include "engine/ui/LayoutGroup.hpp"

namespace Engine {

// Places the children in a row or a column with spacing between them. With child control, the
// group sets the children's sizes from their min, preferred and flexible sizes; with force expand,
// every child counts as flexible (at least 1) along that axis, so spare room is shared out.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "HorizontalOrVerticalLayoutGroup";

  float spacing() const { return spacing_; }
  void set_spacing(float value) { SetProperty(spacing_, value); }
  bool childForceExpandWidth() const { return forceExpand_[0]; }
  void set_childForceExpandWidth(bool value) { SetProperty(forceExpand_[0], value); }
  bool childForceExpandHeight() const { return forceExpand_[1]; }
  void set_childForceExpandHeight(bool value) { SetProperty(forceExpand_[1], value); }
  bool childControlWidth() const { return control_[0]; }
  void set_childControlWidth(bool value) { SetProperty(control_[0], value); }
  bool childControlHeight() const { return control_[1]; }
  void set_childControlHeight(bool value) { SetProperty(control_[1], value); }

  void VisitFields(FieldVisitor& v) override;

 protected:
  // Totals along the axis for a row (isVertical false) or a column.
  void CalcAlongAxis(int32_t axis, bool isVertical);
  void SetChildrenAlongAxis(int32_t axis, bool isVertical);

 private:
  void GetChildSizes(const RectTransform& child, int32_t axis, float& min, float& preferred, float& flexible) const;

  float spacing_ = 0;
  bool forceExpand_[2] = {true, true};
  bool control_[2] = {true, true};
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "HorizontalLayoutGroup";
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "VerticalLayoutGroup";
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

}  // namespace Engine
