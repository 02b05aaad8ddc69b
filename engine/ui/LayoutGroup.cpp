/*
 * Shared base for groups that place children. The horizontal calculation collects the children
 * taking part, subclasses store per-axis totals through SetLayoutInputForAxis, and their placing
 * step calls SetChildAlongAxis. The list and tracker last until the next horizontal calculation,
 * so the vertical steps rely on it having run.
 */
#include "engine/ui/LayoutGroup.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/data/StoredStruct.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/LayoutUtility.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Engine {

void LayoutGroup::set_padding(RectOffset padding) {
  // Marks the layout on every call, even when the padding is unchanged.
  padding_ = padding;
  SetDirty();
}

void LayoutGroup::set_childAlignment(TextAnchor alignment) { SetProperty(childAlignment_, alignment); }

void LayoutGroup::CalculateLayoutInputHorizontal() {
  // Cleared before the early return, so a group without a rect keeps no old children.
  rectChildren_.clear();
  tracker_.Clear();
  RectTransform* rect = rectTransform();
  if (!rect) return;
  for (int32_t i = 0; i < rect->childCount(); ++i) {
    auto* child = dynamic_cast<RectTransform*>(rect->GetChild(i));
    if (!child || !child->gameObject()->activeInHierarchy() || LayoutUtility::IgnoresLayout(*child->gameObject()))
      continue;
    rectChildren_.push_back(child);
  }
}

void LayoutGroup::OnDisable() {
  tracker_.Clear();
  // Marks directly, because SetDirty does nothing for a group that is not active and enabled.
  if (RectTransform* rect = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rect);
}

RectTransform* LayoutGroup::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int32_t axis) {
  totalMin_[axis] = min;
  totalPreferred_[axis] = preferred;
  totalFlexible_[axis] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int32_t axis) const {
  // Anchors count row by row, three to a row: 5 gives column 2 and row 1, so 1.0 horizontally and
  // 0.5 vertically.
  auto anchor = static_cast<int32_t>(childAlignment_);
  return static_cast<float>(axis == 0 ? anchor % 3 : anchor / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int32_t axis, float requiredSpaceWithoutPadding) const {
  float required = requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
  RectTransform* rect = rectTransform();
  float available = rect ? (axis == 0 ? rect->rect().width() : rect->rect().height()) : 0;
  // Width 200, padding 10 on each side and content 100 leave 80; centred, the start is 10 + 40 =
  // 50. A negative surplus moves the start back instead.
  float surplus = available - required;
  return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int32_t axis, float pos) {
  if (!rect) return;
  SetChildAlongAxis(rect, axis, pos, axis == 0 ? rect->sizeDelta().x : rect->sizeDelta().y);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int32_t axis, float pos, float size) {
  if (!rect) return;
  // Registers just this axis's properties plus the anchors, so the two passes add up.
  tracker_.Add(this, rect,
               DrivenTransformProperties::Anchors |
                   (axis == 0 ? DrivenTransformProperties::AnchoredPositionX | DrivenTransformProperties::SizeDeltaX
                              : DrivenTransformProperties::AnchoredPositionY | DrivenTransformProperties::SizeDeltaY));
  // Positions are measured from the left or top edge, so larger values on axis 1 lie lower.
  rect->SetInsetAndSizeFromParentEdge(axis == 0 ? RectEdge::Left : RectEdge::Top, pos, size);
}

void LayoutGroup::SetDirty() {
  if (RectTransform* rect = rectTransform(); rect && isActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(rect);
}

void LayoutGroup::VisitFields(FieldVisitor& v) {
  v("m_Padding", padding_);
  v("m_ChildAlignment", childAlignment_);
}

}  // namespace Engine
