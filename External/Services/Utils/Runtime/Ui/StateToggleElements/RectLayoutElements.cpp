#include "External/Services/Utils/Runtime/Ui/StateToggleElements/RectLayoutElements.hpp"

#include "engine/maths/Mathf.hpp"
#include "engine/maths/Rect.hpp"

namespace Quillon::Services::Utils::StateToggleElement {

using Engine::Handle;
using Engine::RectAxis;
using Engine::RectTransform;
using Engine::Vector2;
using Engine::Vector4;
using RectTarget = Handle<RectTransform>;

namespace {
float Linear(float percentage, float from, float to) { return Engine::Mathf::Lerp(from, to, percentage); }
Vector2 Linear(float percentage, Vector2 from, Vector2 to) { return Vector2::Lerp(from, to, percentage); }
Vector4 Linear(float percentage, Vector4 from, Vector4 to) { return Vector4::Lerp(from, to, percentage); }
}  // namespace

float AnchoredPositionX::Lerp(float percentage, const float& from, const float& to) {
  return Linear(percentage, from, to);
}
void AnchoredPositionX::Apply(const RectTarget& target, const float& value) {
  target->set_anchoredPosition(Vector2(value, target->anchoredPosition().y));
}
float AnchoredPositionX::Extract(const RectTarget& target) const { return target->anchoredPosition().x; }

float AnchoredPositionY::Lerp(float percentage, const float& from, const float& to) {
  return Linear(percentage, from, to);
}
void AnchoredPositionY::Apply(const RectTarget& target, const float& value) {
  target->set_anchoredPosition(Vector2(target->anchoredPosition().x, value));
}
float AnchoredPositionY::Extract(const RectTarget& target) const { return target->anchoredPosition().y; }

float RectLayoutSimpleAnchorsX::Lerp(float percentage, const float& from, const float& to) {
  return Linear(percentage, from, to);
}
void RectLayoutSimpleAnchorsX::Apply(const RectTarget& target, const float& value) {
  target->set_anchorMin(Vector2(value, target->anchorMin().y));
  target->set_anchorMax(Vector2(value, target->anchorMax().y));
}
float RectLayoutSimpleAnchorsX::Extract(const RectTarget& target) const { return target->anchorMin().x; }

float RectLayoutSimpleAnchorsY::Lerp(float percentage, const float& from, const float& to) {
  return Linear(percentage, from, to);
}
void RectLayoutSimpleAnchorsY::Apply(const RectTarget& target, const float& value) {
  target->set_anchorMin(Vector2(target->anchorMin().x, value));
  target->set_anchorMax(Vector2(target->anchorMax().x, value));
}
float RectLayoutSimpleAnchorsY::Extract(const RectTarget& target) const { return target->anchorMin().y; }

Vector2 RectLayoutAnchorsX::Lerp(float percentage, const Vector2& from, const Vector2& to) {
  return Linear(percentage, from, to);
}
void RectLayoutAnchorsX::Apply(const RectTarget& target, const Vector2& value) {
  target->set_anchorMin(Vector2(value.x, target->anchorMin().y));
  target->set_anchorMax(Vector2(value.y, target->anchorMax().y));
}
Vector2 RectLayoutAnchorsX::Extract(const RectTarget& target) const {
  return Vector2(target->anchorMin().x, target->anchorMax().x);
}

Vector2 RectLayoutAnchorsY::Lerp(float percentage, const Vector2& from, const Vector2& to) {
  return Linear(percentage, from, to);
}
void RectLayoutAnchorsY::Apply(const RectTarget& target, const Vector2& value) {
  target->set_anchorMin(Vector2(target->anchorMin().x, value.x));
  target->set_anchorMax(Vector2(target->anchorMax().x, value.y));
}
Vector2 RectLayoutAnchorsY::Extract(const RectTarget& target) const {
  return Vector2(target->anchorMin().y, target->anchorMax().y);
}

Vector4 RectLayoutOffsets::Lerp(float percentage, const Vector4& from, const Vector4& to) {
  return Linear(percentage, from, to);
}
void RectLayoutOffsets::Apply(const RectTarget& target, const Vector4& value) {
  target->set_offsetMin(Vector2(value.x, value.y));
  target->set_offsetMax(Vector2(value.z, value.w));
}
Vector4 RectLayoutOffsets::Extract(const RectTarget& target) const {
  Vector2 min = target->offsetMin(), max = target->offsetMax();
  return Vector4(min.x, min.y, max.x, max.y);
}

float RectLayoutMinOffsetX::Lerp(float percentage, const float& from, const float& to) {
  return Linear(percentage, from, to);
}
void RectLayoutMinOffsetX::Apply(const RectTarget& target, const float& value) {
  target->set_offsetMin(Vector2(value, target->offsetMin().y));
}
float RectLayoutMinOffsetX::Extract(const RectTarget& target) const { return target->offsetMin().x; }

float RectLayoutMinOffsetY::Lerp(float percentage, const float& from, const float& to) {
  return Linear(percentage, from, to);
}
void RectLayoutMinOffsetY::Apply(const RectTarget& target, const float& value) {
  target->set_offsetMin(Vector2(target->offsetMin().x, value));
}
float RectLayoutMinOffsetY::Extract(const RectTarget& target) const { return target->offsetMin().y; }

float RectLayoutMaxOffsetX::Lerp(float percentage, const float& from, const float& to) {
  return Linear(percentage, from, to);
}
void RectLayoutMaxOffsetX::Apply(const RectTarget& target, const float& value) {
  target->set_offsetMax(Vector2(value, target->offsetMax().y));
}
float RectLayoutMaxOffsetX::Extract(const RectTarget& target) const { return target->offsetMax().x; }

float RectLayoutMaxOffsetY::Lerp(float percentage, const float& from, const float& to) {
  return Linear(percentage, from, to);
}
void RectLayoutMaxOffsetY::Apply(const RectTarget& target, const float& value) {
  target->set_offsetMax(Vector2(target->offsetMax().x, value));
}
float RectLayoutMaxOffsetY::Extract(const RectTarget& target) const { return target->offsetMax().y; }

float RectLayoutPivotY::Lerp(float percentage, const float& from, const float& to) {
  return Linear(percentage, from, to);
}
void RectLayoutPivotY::Apply(const RectTarget& target, const float& value) {
  target->set_pivot(Vector2(target->pivot().x, value));
}
float RectLayoutPivotY::Extract(const RectTarget& target) const { return target->pivot().y; }

float RectLayoutSizeX::Lerp(float percentage, const float& from, const float& to) {
  return Linear(percentage, from, to);
}
void RectLayoutSizeX::Apply(const RectTarget& target, const float& value) {
  target->SetSizeWithCurrentAnchors(RectAxis::Horizontal, value);
}
float RectLayoutSizeX::Extract(const RectTarget& target) const { return target->rect().width(); }

float RectLayoutSizeY::Lerp(float percentage, const float& from, const float& to) {
  return Linear(percentage, from, to);
}
void RectLayoutSizeY::Apply(const RectTarget& target, const float& value) {
  target->SetSizeWithCurrentAnchors(RectAxis::Vertical, value);
}
float RectLayoutSizeY::Extract(const RectTarget& target) const { return target->rect().height(); }

Vector2 RectLayoutSize::Lerp(float percentage, const Vector2& from, const Vector2& to) {
  return Linear(percentage, from, to);
}
void RectLayoutSize::Apply(const RectTarget& target, const Vector2& value) {
  target->SetSizeWithCurrentAnchors(RectAxis::Horizontal, value.x);
  target->SetSizeWithCurrentAnchors(RectAxis::Vertical, value.y);
}
Vector2 RectLayoutSize::Extract(const RectTarget& target) const {
  auto rect = target->rect();
  return Vector2(rect.width(), rect.height());
}

}  // namespace Quillon::Services::Utils::StateToggleElement
