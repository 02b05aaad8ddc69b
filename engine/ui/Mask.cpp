/*
 * Decides whether a screen point gets past a mask, and marks the graphic's vertices dirty when the
 * mask goes on or off. A mask that is not in effect lets the point through; otherwise the point
 * must lie in the rect of the mask's own object.
 */
#include "engine/ui/Mask.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/RectTransformUtility.hpp"

namespace Engine {

namespace {
// False when the transform is not a RectTransform, so a mask in effect on such an object blocks
// every point.
bool Contains(const Component& c, Vector2 screenPoint, const Camera* camera) {
  auto* rect = dynamic_cast<RectTransform*>(c.transform());
  return rect && RectTransformUtility::RectangleContainsScreenPoint(rect, screenPoint, camera);
}
}  // namespace

bool Mask::MaskEnabled() const { return isActiveAndEnabled() && GetComponent<Graphic>() != nullptr; }

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
  return !MaskEnabled() || Contains(*this, screenPoint, eventCamera);
}

void Mask::OnEnable() {
  if (auto* graphic = GetComponent<Graphic>()) graphic->SetVerticesDirty();
}

void Mask::OnDisable() {
  if (auto* graphic = GetComponent<Graphic>()) graphic->SetVerticesDirty();
}

void Mask::VisitFields(FieldVisitor& v) { v("m_ShowMaskGraphic", showMaskGraphic); }

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
  return !isActiveAndEnabled() || Contains(*this, screenPoint, eventCamera);
}

}  // namespace Engine
