/*
 * Lays children out one after another along the main axis and aligns or stretches them across the
 * other. Each axis takes two steps: CalcAlongAxis turns the children's sizes into group totals,
 * then SetChildrenAlongAxis compares those totals with the actual rect, so the calculation must
 * come first. Both steps ask GetChildSizes, which keeps them agreed on each child's numbers. The
 * child list is gathered in the horizontal calculation and reused by the later steps.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.hpp"

#include <algorithm>

#include "engine/data/FieldVisitor.hpp"
#include "engine/ui/LayoutUtility.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Engine {

namespace {
float Along(Vector2 v, int32_t axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int32_t axis, float& min,
                                                    float& preferred, float& flexible) const {
  if (!control_[axis]) {
    // Without control the child's current size serves as both min and preferred, so it cannot
    // shrink; force expand can still widen its slot.
    min = preferred = Along(child.sizeDelta(), axis);
    flexible = 0;
  } else {
    LayoutUtility::Sizes sizes = LayoutUtility::GetSizes(child, axis);
    min = sizes.min;
    preferred = sizes.preferred;
    flexible = sizes.flexible;
  }
  if (forceExpand_[axis]) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int32_t axis, bool isVertical) {
  auto combinedPadding = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
  float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
  // True on the cross axis (height of a row, width of a column), where the largest child decides
  // the totals instead of the sum.
  bool alongOtherAxis = isVertical != (axis == 1);
  for (RectTransform* child : rectChildren()) {
    float min = 0, preferred = 0, flexible = 0;
    GetChildSizes(*child, axis, min, preferred, flexible);
    if (alongOtherAxis) {
      totalMin = std::max(min + combinedPadding, totalMin);
      totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min + spacing_;
      totalPreferred += preferred + spacing_;
      totalFlexible += flexible;
    }
  }
  // The loop added one gap per child, one too many: three children with spacing 10 added 30, but
  // only 20 lies between them.
  if (!alongOtherAxis && !rectChildren().empty()) {
    totalMin -= spacing_;
    totalPreferred -= spacing_;
  }
  // Keeping preferred at least min makes the divisor of minMaxLerp positive whenever the two
  // differ.
  SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int32_t axis, bool isVertical) {
  float size = Along(rectTransform()->rect().size(), axis);
  float alignment = GetAlignmentOnAxis(axis);
  bool alongOtherAxis = isVertical != (axis == 1);
  auto combinedPadding = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
  if (alongOtherAxis) {
    float innerSize = size - combinedPadding;
    for (RectTransform* child : rectChildren()) {
      float min = 0, preferred = 0, flexible = 0;
      GetChildSizes(*child, axis, min, preferred, flexible);
      // With size 100, padding 10, min 20 and preferred 50, the child gets 50, or 90 if flexible.
      // The inner max calls keep the upper bound from falling below min, which std::clamp
      // requires.
      float required = std::clamp(innerSize, min, flexible > 0 ? std::max(min, size) : std::max(min, preferred));
      float start = GetStartOffset(axis, required);
      if (control_[axis])
        SetChildAlongAxis(child, axis, start, required);
      else
        SetChildAlongAxis(child, axis, start + (required - Along(child->sizeDelta(), axis)) * alignment);
    }
    return;
  }
  float pos = static_cast<float>(axis == 0 ? padding().left : padding().top);
  float flexibleMultiplier = 0;
  // Room beyond preferred either shifts the whole block by the alignment or, if a child is
  // flexible, is shared by flexible weight.
  float surplus = size - GetTotalPreferredSize(axis);
  if (surplus > 0) {
    if (GetTotalFlexibleSize(axis) == 0)
      pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - combinedPadding);
    else if (GetTotalFlexibleSize(axis) > 0)
      flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
  }
  float minMaxLerp = 0;
  // Totals 50 min and 130 preferred in a size of 90 give 0.5, so each child ends halfway between
  // its min and preferred.
  if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
    minMaxLerp = std::clamp((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)), 0.0f, 1.0f);
  for (RectTransform* child : rectChildren()) {
    float min = 0, preferred = 0, flexible = 0;
    GetChildSizes(*child, axis, min, preferred, flexible);
    float childSize = min + (preferred - min) * minMaxLerp + flexible * flexibleMultiplier;
    // An uncontrolled child is aligned inside its slot and keeps its size; pos still advances by
    // the slot.
    if (control_[axis])
      SetChildAlongAxis(child, axis, pos, childSize);
    else
      SetChildAlongAxis(child, axis, pos + (childSize - Along(child->sizeDelta(), axis)) * alignment);
    pos += childSize + spacing_;
  }
}

void HorizontalOrVerticalLayoutGroup::VisitFields(FieldVisitor& v) {
  LayoutGroup::VisitFields(v);
  v("m_Spacing", spacing_);
  v("m_ChildForceExpandWidth", forceExpand_[0]);
  v("m_ChildForceExpandHeight", forceExpand_[1]);
  v("m_ChildControlWidth", control_[0]);
  v("m_ChildControlHeight", control_[1]);
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
  // The base call must run first, since it refills the child list that CalcAlongAxis reads.
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0, false);
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0, true);
}

}  // namespace Engine
