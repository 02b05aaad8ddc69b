/*
 * Resizes a rect to its content's minimum or preferred size during layout, and asks for a new
 * layout when the fitter's own state changes.
 */
#include "engine/ui/ContentSizeFitter.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/LayoutUtility.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Engine {

void ContentSizeFitter::Set(int32_t axis, FitMode mode) {
  if (fit_[axis] == mode) return;
  fit_[axis] = mode;
  SetDirty();
}

void ContentSizeFitter::Fit(int32_t axis) {
  auto* rect = dynamic_cast<RectTransform*>(transform());
  // The horizontal pass runs first and drops the records of both axes from the last layout; run
  // second, it would wipe the vertical one just added.
  if (axis == 0) tracker_.Clear();
  if (!rect || fit_[axis] == FitMode::Unconstrained) return;
  tracker_.Add(this, rect, axis == 0 ? DrivenTransformProperties::SizeDeltaX : DrivenTransformProperties::SizeDeltaY);
  float size = fit_[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                              : LayoutUtility::GetPreferredSize(*rect, axis);
  rect->SetSizeWithCurrentAnchors(axis == 0 ? RectAxis::Horizontal : RectAxis::Vertical, size);
}

void ContentSizeFitter::OnDisable() {
  // Releases the rect before asking for a rebuild, so it no longer shows as driven by a disabled
  // fitter.
  tracker_.Clear();
  SetDirty();
}

void ContentSizeFitter::SetDirty() {
  // An inactive object is left out of layout; OnEnable marks it again later.
  if (auto* rect = dynamic_cast<RectTransform*>(transform()); rect && gameObject()->activeInHierarchy())
    LayoutRebuilder::MarkLayoutForRebuild(rect);
}

void ContentSizeFitter::VisitFields(FieldVisitor& v) {
  v("m_HorizontalFit", fit_[0]);
  v("m_VerticalFit", fit_[1]);
}

}  // namespace Engine
