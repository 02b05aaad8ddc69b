/*
 * Moves a content rect within a view in answer to drags, the wheel, inertia and calls that set a
 * normalised position. These paths measure with viewBounds_ and contentBounds_, both in the view's
 * local space, so UpdateBounds has to run before CalculateOffset. A drag fixes its starting point
 * in OnBeginDrag and places the content in OnDrag, while LateUpdate measures the velocity that
 * carries on after the release. LateUpdate also springs or glides the content when no drag is on,
 * and finds out whether to raise the change event by comparing with the values it kept a frame
 * earlier.
 */
#include "engine/ui/ScrollRect.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/data/EventFields.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/maths/Mathf.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/RectTransformUtility.hpp"

namespace Engine {

namespace {
float& At(Vector2& v, int32_t axis) { return axis == 0 ? v.x : v.y; }
float Get(Vector2 v, int32_t axis) { return axis == 0 ? v.x : v.y; }

const Camera* CameraOf(const Component& c) {
  Canvas* canvas = c.GetComponentInParent<Canvas>(true);
  return canvas ? canvas->eventCamera() : nullptr;
}
}  // namespace

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = viewport_.get()) return v;
  return dynamic_cast<RectTransform*>(transform());
}

Rect ScrollRect::ContentBoundsInView() const {
  RectTransform* view = viewRect();
  RectTransform* c = content_.get();
  if (!view || !c) return {};
  // The corners go through world space, so scale and rotation between the two rects count, and the
  // result is the upright box around them. Starting from the infinities lets the first corner set
  // both ends.
  Vector2 min = Vector2::positiveInfinity, max = Vector2::negativeInfinity;
  for (Vector3 corner : c->GetWorldCorners()) {
    Vector2 local(view->InverseTransformPoint(corner));
    min = Vector2::Min(min, local);
    max = Vector2::Max(max, local);
  }
  return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

void ScrollRect::UpdateBounds() {
  RectTransform* view = viewRect();
  viewBounds_ = view ? view->rect() : Rect{};
  contentBounds_ = ContentBoundsInView();
  RectTransform* c = content_.get();
  if (!c) return;
  // Content smaller than the view counts as the view's size, grown around the content's pivot.
  Vector2 size = contentBounds_.size(), centre = contentBounds_.center(), pivot = c->pivot();
  // With a view 100 wide and content from 0 to 60, the excess is 40. Pivot 0 moves the centre from
  // 30 to 50, giving 0 to 100 with the left edge kept; pivot 1 moves it to 10, giving -40 to 60
  // with the right edge kept.
  Vector2 excess = viewBounds_.size() - size;
  for (int32_t axis = 0; axis < 2; ++axis)
    if (Get(excess, axis) > 0) {
      At(centre, axis) -= Get(excess, axis) * (Get(pivot, axis) - 0.5f);
      At(size, axis) = Get(viewBounds_.size(), axis);
    }
  contentBounds_ = Rect(centre - size / 2, size);
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  bool axes[2] = {horizontal, vertical};
  for (int32_t axis = 0; axis < 2; ++axis) {
    if (!axes[axis]) continue;
    float min = Get(contentBounds_.min(), axis) + Get(delta, axis);
    float max = Get(contentBounds_.max(), axis) + Get(delta, axis);
    float maxOffset = Get(viewBounds_.max(), axis) - max;
    float minOffset = Get(viewBounds_.min(), axis) - min;
    // A negative minOffset is a gap at the low edge, a positive maxOffset one at the high edge.
    // Since UpdateBounds makes the content at least as large as the view, real gaps cannot open on
    // both sides at once. For a view of 0 to 100 and content of 0 to 300, a delta of 20 puts the
    // low edge at 20 and gives an offset of -20.
    if (minOffset < -0.001f)
      At(offset, axis) = minOffset;
    else if (maxOffset > 0.001f)
      At(offset, axis) = maxOffset;
  }
  return offset;
}

// The result has the sign of the pull and stays below viewSize however far the pull goes. A pull
// of 100 in a view of 100 gives (1 - 1 / 1.55) * 100, about 35.5. The early return avoids dividing
// by a zero view size.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
  if (viewSize == 0) return 0;
  return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* c = content_.get();
  if (!c) return;
  Vector2 current = c->anchoredPosition();
  // An axis that is switched off keeps its present coordinate, whatever the caller worked out for
  // it.
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  if (position.Equals(current)) return;
  c->set_anchoredPosition(position);
  // The bounds follow the move at once, so that LateUpdate compares and stores the bounds of the
  // new position.
  UpdateBounds();
}

// Stops a glide still under way, so the content does not slide on under a new press.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = Vector2::zero; }

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  if (eventData.button != InputButton::Left || !isActiveAndEnabled() || !content_) return;
  UpdateBounds();
  // From where the finger went down, so that the content follows it exactly past the drag threshold.
  RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.pressPosition, CameraOf(*this),
                                                           pointerStartLocalCursor_);
  contentStartPosition_ = content_->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  if (!dragging_ || eventData.button != InputButton::Left || !isActiveAndEnabled() || !content_) return;
  Vector2 cursor;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position, CameraOf(*this), cursor))
    return;
  UpdateBounds();
  // Measured from the start of the drag and not from the last event, so the shortening of an
  // elastic pull does not build up from event to event.
  Vector2 position = contentStartPosition_ + (cursor - pointerStartLocalCursor_);
  // The bounds describe the content where it is now, hence the delta from the current position and
  // not from the start.
  Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic)
    for (int32_t axis = 0; axis < 2; ++axis)
      if (Get(offset, axis) != 0)
        At(position, axis) -= RubberDelta(Get(offset, axis), Get(viewBounds_.size(), axis));
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
  // velocity_ is left alone, as LateUpdate glides on with it once dragging_ is false.
  if (eventData.button == InputButton::Left) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
  if (!isActiveAndEnabled() || !content_) return;
  UpdateBounds();
  Vector2 delta = eventData.scrollDelta;
  // A single-axis view takes the larger of the two wheel directions.
  if (vertical && !horizontal) {
    if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal && !vertical) {
    if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity;
  // Elastic content may pass the edge here, and LateUpdate then springs it back.
  if (movementType == MovementType::Clamped) position += CalculateOffset(position - content_->anchoredPosition());
  SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content_.get();
  if (!c) return;
  UpdateBounds();
  float dt = Time::unscaledDeltaTime();
  Vector2 offset = CalculateOffset(Vector2::zero);
  if (!dragging_ && dt > 0 && (offset != Vector2::zero || velocity_ != Vector2::zero)) {
    Vector2 position = c->anchoredPosition();
    for (int32_t axis = 0; axis < 2; ++axis) {
      if (movementType == MovementType::Elastic && Get(offset, axis) != 0) {
        float speed = Get(velocity_, axis);
        float from = Get(c->anchoredPosition(), axis);
        // The target, from + offset, is where the content's edge meets the view's, and the spring
        // sets out with the velocity the content already has.
        At(position, axis) = Mathf::SmoothDamp(from, from + Get(offset, axis), speed, elasticity,
                                               std::numeric_limits<float>::infinity(), dt);
        // Speeds under 1 count as rest. Without a cut-off here and in the glide below, a velocity
        // that shrinks by a factor would take very long to reach zero, and the content would keep
        // creeping.
        if (std::abs(speed) < 1) speed = 0;
        At(velocity_, axis) = speed;
      } else if (inertia) {
        // Raising the rate to dt makes the slowdown independent of the frame rate: at a rate of
        // 0.135 a velocity of 1000 falls to 135 after one second, in however many frames.
        At(velocity_, axis) *= std::pow(decelerationRate, dt);
        if (std::abs(Get(velocity_, axis)) < 1) At(velocity_, axis) = 0;
        At(position, axis) += Get(velocity_, axis) * dt;
      } else {
        At(velocity_, axis) = 0;
      }
    }
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia && dt > 0) {
    // previousPosition_ still holds the last frame's position here, so this has to come before it
    // is stored anew below. The blend evens out jerky input: a frame of 0.02 s takes over a fifth
    // of the measured velocity.
    Vector2 measured = (c->anchoredPosition() - previousPosition_) / dt;
    velocity_ = Vector2::Lerp(velocity_, measured, dt * 10);
  }
  bool moved = !viewBounds_.Equals(previousViewBounds_) || !contentBounds_.Equals(previousContentBounds_) ||
               !c->anchoredPosition().Equals(previousPosition_);
  // Stored before the event is raised, so that a listener that moves the content is noticed as a
  // change in the next frame.
  previousViewBounds_ = viewBounds_;
  previousContentBounds_ = contentBounds_;
  previousPosition_ = c->anchoredPosition();
  if (moved) onValueChanged_.Invoke(normalizedPosition());
}

void ScrollRect::OnDisable() {
  // Later OnDrag calls are ignored until a new OnBeginDrag, even if the component is enabled again
  // in between.
  dragging_ = false;
  velocity_ = Vector2::zero;
}

float ScrollRect::NormalizedPosition(int32_t axis) const {
  // Even this const reading refreshes the bounds members, so the answer fits the current rects.
  const_cast<ScrollRect*>(this)->UpdateBounds();
  float contentSize = Get(contentBounds_.size(), axis), viewSize = Get(viewBounds_.size(), axis);
  float viewMin = Get(viewBounds_.min(), axis), contentMin = Get(contentBounds_.min(), axis);
  // With nothing hidden there is no range to divide by, so the answer is one of the two ends.
  if (contentSize <= viewSize) return viewMin > contentMin ? 1.0f : 0.0f;
  // For a view of 0 to 100 and content of -50 to 250, this is 50 / 200 = 0.25.
  return (viewMin - contentMin) / (contentSize - viewSize);
}

void ScrollRect::SetNormalizedPosition(float value, int32_t axis) {
  RectTransform* c = content_.get();
  if (!c) return;
  // Pending layout could still change the content's size, on which the hidden length depends.
  if (RectTransform* view = viewRect()) LayoutRebuilder::ForceRebuildLayoutImmediate(view);
  UpdateBounds();
  float hidden = Get(contentBounds_.size(), axis) - Get(viewBounds_.size(), axis);
  // The inverse of NormalizedPosition: 0.25 with 200 hidden puts the content's low edge 50 below
  // the view's. The value is not limited to 0 to 1, and the horizontal and vertical switches are
  // not consulted.
  float targetMin = Get(viewBounds_.min(), axis) - value * hidden;
  Vector3 local = c->localPosition();
  float& along = axis == 0 ? local.x : local.y;
  float moved = along + targetMin - Get(contentBounds_.min(), axis);
  if (std::abs(along - moved) <= 0.01f) return;
  along = moved;
  c->set_localPosition(local);
  // Otherwise a glide in progress would carry the content away from the position just set.
  At(velocity_, axis) = 0;
  UpdateBounds();
}

void ScrollRect::set_normalizedPosition(Vector2 value) {
  SetNormalizedPosition(value.x, 0);
  SetNormalizedPosition(value.y, 1);
}

void ScrollRect::VisitFields(FieldVisitor& v) {
  v("m_Content", content_);
  v("m_Horizontal", horizontal);
  v("m_Vertical", vertical);
  v("m_MovementType", movementType);
  v("m_Elasticity", elasticity);
  v("m_Inertia", inertia);
  v("m_DecelerationRate", decelerationRate);
  v("m_ScrollSensitivity", scrollSensitivity);
  v("m_Viewport", viewport_);
  v("m_OnValueChanged", onValueChanged_);
}

}  // namespace Engine
