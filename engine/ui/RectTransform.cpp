/*
 * Turns anchors, pivot, anchored position and size delta into a local position and a size within
 * the parent's rect. The setters store their values and then call Apply, which places the
 * transform, compares size and pivot with those of its last run, sends notices and applies the
 * child rects. The rect itself is not stored: it is worked out on request from the parent's rect,
 * and so on up the chain. A move from outside arrives in OnLocalPoseChanged and is turned back
 * into an anchored position.
 */
#include "engine/ui/RectTransform.hpp"

#include "engine/core/Behaviour.hpp"
#include "engine/core/Contain.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/data/MathsFields.hpp"

namespace Engine {

namespace {
float& At(Vector2& v, RectAxis axis) { return axis == RectAxis::Horizontal ? v.x : v.y; }
}  // namespace

void RectTransform::set_anchorMin(Vector2 value) {
  anchorMin_ = value;
  Apply();
}

void RectTransform::set_anchorMax(Vector2 value) {
  anchorMax_ = value;
  Apply();
}

void RectTransform::set_pivot(Vector2 value) {
  pivot_ = value;
  Apply();
}

void RectTransform::set_anchoredPosition(Vector2 value) {
  anchoredPosition_ = value;
  Apply();
}

Vector3 RectTransform::anchoredPosition3D() const {
  return {anchoredPosition_.x, anchoredPosition_.y, localPosition().z};
}

void RectTransform::set_anchoredPosition3D(Vector3 value) {
  anchoredPosition_ = Vector2(value);
  Vector3 local = localPosition();
  // z is kept only in the local position, so it is written there first; Apply then sets x and y
  // and leaves z as it is.
  SetLocalPositionSilently({local.x, local.y, value.z});
  Apply();
}

void RectTransform::set_sizeDelta(Vector2 value) {
  sizeDelta_ = value;
  Apply();
}

void RectTransform::set_offsetMin(Vector2 value) {
  Vector2 offset = value - offsetMin();
  sizeDelta_ -= offset;
  // The pivot moves by its share of the change, which holds the opposite edge still. With pivot
  // 0.5, sizeDelta 100 and position 0, offsetMin is −50; setting it to −30 gives sizeDelta 80 and
  // position 10, and offsetMax stays 50.
  anchoredPosition_ += Vector2::Scale(offset, Vector2::one - pivot_);
  Apply();
}

void RectTransform::set_offsetMax(Vector2 value) {
  Vector2 offset = value - offsetMax();
  sizeDelta_ += offset;
  anchoredPosition_ += Vector2::Scale(offset, pivot_);
  Apply();
}

Rect RectTransform::rect() const {
  Vector2 size = SizeIn(ParentRect());
  return {-Vector2::Scale(size, pivot_), size};
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
  Vector2 parentSize = ParentRect().size();
  Vector2 span = anchorMax_ - anchorMin_;
  // Takes off what the anchors already span: with a parent 400 wide and anchors at 0.25 and 0.75
  // they span 200, so a size of 250 stores 50.
  At(sizeDelta_, axis) = size - At(parentSize, axis) * At(span, axis);
  Apply();
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
  RectAxis axis = edge == RectEdge::Top || edge == RectEdge::Bottom ? RectAxis::Vertical : RectAxis::Horizontal;
  bool farEdge = edge == RectEdge::Top || edge == RectEdge::Right;
  float anchor = farEdge ? 1.0f : 0.0f;
  At(anchorMin_, axis) = anchor;
  At(anchorMax_, axis) = anchor;
  At(sizeDelta_, axis) = size;
  float pivot = At(pivot_, axis);
  // The position is that of the pivot, measured from the anchored edge and negative from a far
  // one. Inset 10, size 40 and pivot 0.5 give 30 from the left edge or −30 from the right.
  At(anchoredPosition_, axis) = farEdge ? -inset - size * (1 - pivot) : inset + size * pivot;
  Apply();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  Rect r = rect();
  return {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0), Vector3(r.xMax(), r.yMax(), 0),
          Vector3(r.xMax(), r.yMin(), 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  std::array<Vector3, 4> corners = GetLocalCorners();
  for (Vector3& corner : corners) corner = TransformPoint(corner);
  return corners;
}

void RectTransform::VisitFields(FieldVisitor& v) {
  v("m_AnchorMin", anchorMin_);
  v("m_AnchorMax", anchorMax_);
  v("m_AnchoredPosition", anchoredPosition_);
  v("m_SizeDelta", sizeDelta_);
  v("m_Pivot", pivot_);
  Apply();
}

void RectTransform::OnLocalPoseChanged() {
  // While Apply places the transform, a pose change is its own and must not be read back as a new
  // anchored position.
  if (applying_) return;
  anchoredPosition_ = Vector2(localPosition()) - AnchorPoint(ParentRect());
  Apply();
}

Rect RectTransform::ParentRect() const {
  auto* parentRect = dynamic_cast<const RectTransform*>(parent());
  return parentRect ? parentRect->rect() : Rect::zero;
}

Vector2 RectTransform::SizeIn(const Rect& parent) const {
  return Vector2::Scale(parent.size(), anchorMax_ - anchorMin_) + sizeDelta_;
}

Vector2 RectTransform::AnchorPoint(const Rect& parent) const {
  // The pivot picks the point between the anchors: 0.2 and 0.6 with pivot 0.5 give 0.4, which in a
  // parent rect starting at −100 and 200 wide lies at −20.
  Vector2 anchor{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
            anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
  return parent.position() + Vector2::Scale(parent.size(), anchor);
}

void RectTransform::Apply() {
  if (!gameObject()) return;
  applying_ = true;
  Rect parent = ParentRect();
  Vector2 place = AnchorPoint(parent) + anchoredPosition_;
  Vector3 local = localPosition();
  if (place.x != local.x || place.y != local.y) SetLocalPositionSilently({place.x, place.y, local.z});
  applying_ = false;
  Vector2 size = SizeIn(parent);
  bool resized = !size.Equals(lastSize_);
  // Children depend on this rect's size and, through the pivot, on where its corner lies in local
  // space. A plain move changes neither, so they are not visited.
  bool children = resized || !pivot_.Equals(lastPivot_);
  // Stored before the notices go out, so a handler that changes this rect again is compared with
  // the current size and not the old one.
  lastSize_ = size;
  lastPivot_ = pivot_;
  if (resized) SendDimensionsChanged();
  if (!children) return;
  for (int32_t i = 0; i < childCount(); ++i)
    if (auto* child = dynamic_cast<RectTransform*>(GetChild(i))) child->Apply();
}

void RectTransform::SendDimensionsChanged() {
  // Tested right before each call, since an earlier behaviour's handler may have disabled or
  // destroyed this one.
  for (Behaviour* b : gameObject()->GetComponents<Behaviour>())
    if (b->alive() && b->isActiveAndEnabled()) Contain(b, [b] { b->OnRectTransformDimensionsChange(); });
}

}  // namespace Engine
