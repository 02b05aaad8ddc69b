/*
 * Moves single parts of a UI rect's layout to and from plain numbers that can be blended. Extract
 * reads the part and Apply writes a blended value back. Where a part is one component of a vector,
 * Apply reads the vector afresh, replaces that component and stores the whole, so elements for x
 * and y can drive the same rect without undoing each other. The size elements read the resulting
 * rect instead and write through the rect's own resize call.
 */
#include "External/Services/Utils/Runtime/Ui/StateToggleElements/RectLayoutElements.hpp"

#include "engine/maths/Rect.hpp"

namespace Quillon::Services::Utils::StateToggleElement {

using Engine::Handle;
using Engine::RectAxis;
using Engine::RectTransform;
using Engine::Vector2;
using Engine::Vector4;
using RectTarget = Handle<RectTransform>;

// With the position at (3, 7), a value of 10 stores (10, 7); the 7 is read at the time of the
// write, not when the blend began.
void AnchoredPositionX::Apply(const RectTarget& target, const float& value) {
  target->set_anchoredPosition(Vector2(value, target->anchoredPosition().y));
}
float AnchoredPositionX::Extract(const RectTarget& target) const { return target->anchoredPosition().x; }

void AnchoredPositionY::Apply(const RectTarget& target, const float& value) {
  target->set_anchoredPosition(Vector2(target->anchoredPosition().x, value));
}
float AnchoredPositionY::Extract(const RectTarget& target) const { return target->anchoredPosition().y; }

void RectLayoutSimpleAnchorsX::Apply(const RectTarget& target, const float& value) {
  target->set_anchorMin(Vector2(value, target->anchorMin().y));
  target->set_anchorMax(Vector2(value, target->anchorMax().y));
}
// The upper anchor is not reported. With anchors at 0.2 and 0.8 this gives 0.2, and applying that
// same 0.2 brings both anchors to 0.2, so a read followed by a write does not restore a stretched
// rect.
float RectLayoutSimpleAnchorsX::Extract(const RectTarget& target) const { return target->anchorMin().x; }

void RectLayoutSimpleAnchorsY::Apply(const RectTarget& target, const float& value) {
  target->set_anchorMin(Vector2(target->anchorMin().x, value));
  target->set_anchorMax(Vector2(target->anchorMax().x, value));
}
float RectLayoutSimpleAnchorsY::Extract(const RectTarget& target) const { return target->anchorMin().y; }

// The value's x and y are the two ends of one axis, not two axes: (0.1, 0.9) puts 0.1 in the lower
// anchor's x and 0.9 in the upper anchor's x.
void RectLayoutAnchorsX::Apply(const RectTarget& target, const Vector2& value) {
  target->set_anchorMin(Vector2(value.x, target->anchorMin().y));
  target->set_anchorMax(Vector2(value.y, target->anchorMax().y));
}
Vector2 RectLayoutAnchorsX::Extract(const RectTarget& target) const {
  return Vector2(target->anchorMin().x, target->anchorMax().x);
}

// Here value.x lands in a y component: it is the lower end of the vertical range, and value.y is
// the upper end.
void RectLayoutAnchorsY::Apply(const RectTarget& target, const Vector2& value) {
  target->set_anchorMin(Vector2(target->anchorMin().x, value.x));
  target->set_anchorMax(Vector2(target->anchorMax().x, value.y));
}
Vector2 RectLayoutAnchorsY::Extract(const RectTarget& target) const {
  return Vector2(target->anchorMin().y, target->anchorMax().y);
}

// Both corners are replaced whole, so nothing is read first: (10, 5, -10, -5) stores (10, 5) and
// then (-10, -5). Extract packs them in the same order, which the two must keep sharing.
void RectLayoutOffsets::Apply(const RectTarget& target, const Vector4& value) {
  target->set_offsetMin(Vector2(value.x, value.y));
  target->set_offsetMax(Vector2(value.z, value.w));
}
Vector4 RectLayoutOffsets::Extract(const RectTarget& target) const {
  Vector2 min = target->offsetMin(), max = target->offsetMax();
  return Vector4(min.x, min.y, max.x, max.y);
}

void RectLayoutMinOffsetX::Apply(const RectTarget& target, const float& value) {
  target->set_offsetMin(Vector2(value, target->offsetMin().y));
}
float RectLayoutMinOffsetX::Extract(const RectTarget& target) const { return target->offsetMin().x; }

void RectLayoutMinOffsetY::Apply(const RectTarget& target, const float& value) {
  target->set_offsetMin(Vector2(target->offsetMin().x, value));
}
float RectLayoutMinOffsetY::Extract(const RectTarget& target) const { return target->offsetMin().y; }

void RectLayoutMaxOffsetX::Apply(const RectTarget& target, const float& value) {
  target->set_offsetMax(Vector2(value, target->offsetMax().y));
}
float RectLayoutMaxOffsetX::Extract(const RectTarget& target) const { return target->offsetMax().x; }

void RectLayoutMaxOffsetY::Apply(const RectTarget& target, const float& value) {
  target->set_offsetMax(Vector2(target->offsetMax().x, value));
}
float RectLayoutMaxOffsetY::Extract(const RectTarget& target) const { return target->offsetMax().y; }

void RectLayoutPivotY::Apply(const RectTarget& target, const float& value) {
  target->set_pivot(Vector2(target->pivot().x, value));
}
float RectLayoutPivotY::Extract(const RectTarget& target) const { return target->pivot().y; }

void RectLayoutSizeX::Apply(const RectTarget& target, const float& value) {
  target->SetSizeWithCurrentAnchors(RectAxis::Horizontal, value);
}
// The width is that of the rect itself, the same quantity Apply hands to the resize call, so start
// and destination are in the same terms even when the anchors are apart.
float RectLayoutSizeX::Extract(const RectTarget& target) const { return target->rect().width(); }

void RectLayoutSizeY::Apply(const RectTarget& target, const float& value) {
  target->SetSizeWithCurrentAnchors(RectAxis::Vertical, value);
}
float RectLayoutSizeY::Extract(const RectTarget& target) const { return target->rect().height(); }

void RectLayoutSize::Apply(const RectTarget& target, const Vector2& value) {
  target->SetSizeWithCurrentAnchors(RectAxis::Horizontal, value.x);
  target->SetSizeWithCurrentAnchors(RectAxis::Vertical, value.y);
}
// One rect is read for both numbers, so width and height belong to the same layout state.
Vector2 RectLayoutSize::Extract(const RectTarget& target) const {
  auto rect = target->rect();
  return Vector2(rect.width(), rect.height());
}

}  // namespace Quillon::Services::Utils::StateToggleElement
