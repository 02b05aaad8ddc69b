/*
 * Turns the width-to-height ratio of a picture, supplied by the derived class, into the size of
 * the component's own rect. Enabling, a dimension change, a new mode and the layout input calls
 * refit at once, while the SetLayout calls raise a flag that Update consumes. Each of these routes
 * ends in UpdateRect, which first gives up the properties it drove before and then drives those of
 * the current mode.
 */
#include "External/Services/Utils/Runtime/Ui/AspectRatioFitterBase.hpp"

#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/RectTransform.hpp"

using Engine::AspectMode;
using Engine::DrivenTransformProperties;
using Engine::RectTransform;
using Engine::Vector2;

void AspectRatioFitterBase::set_aspectMode(AspectMode mode) {
  if (m_AspectMode == mode) return;
  m_AspectMode = mode;
  SetDirty();
}

RectTransform* AspectRatioFitterBase::rectLayout() {
  if (!m_Rect) m_Rect = GetComponent<RectTransform>();
  return m_Rect.get();
}

void AspectRatioFitterBase::UpdateRect() {
  if (!isActiveAndEnabled()) return;
  // Cleared before the mode is looked at, so properties driven under an earlier mode do not stay
  // locked; with None nothing is driven and the rect keeps its last size.
  m_Tracker.Clear();
  RectTransform* rect = rectLayout();
  if (rect == nullptr) return;
  Vector2 picture = PictureSize();
  float aspect = picture.x / picture.y;
  switch (m_AspectMode) {
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: {
      m_Tracker.Add(this, rect,
                    DrivenTransformProperties::Anchors | DrivenTransformProperties::AnchoredPosition |
                        DrivenTransformProperties::SizeDelta);
      // The anchors must be stretched before the size is worked out, because
      // GetSizeDeltaToProduceSize reads them back.
      rect->set_anchorMin(Vector2::zero);
      rect->set_anchorMax(Vector2::one);
      rect->set_anchoredPosition(Vector2::zero);
      Vector2 parent = ParentSize();
      // True when the height is the side to fill. For a 200 by 100 parent and aspect 1, 100 < 200,
      // so FitInParent takes width 100 (delta -100) at full height, while EnvelopeParent goes to
      // the other branch and takes height 200 (delta 100) at full width.
      if ((m_AspectMode == AspectMode::FitInParent) == (aspect * parent.y < parent.x)) {
        rect->set_sizeDelta({GetSizeDeltaToProduceSize(aspect * parent.y, 0), 0});
      } else {
        rect->set_sizeDelta({0, GetSizeDeltaToProduceSize(parent.x / aspect, 1)});
      }
      break;
    }
    case AspectMode::WidthControlsHeight:
      m_Tracker.Add(this, rect, DrivenTransformProperties::SizeDeltaY);
      // Width 300 at aspect 1.5 gives height 200.
      rect->SetSizeWithCurrentAnchors(Engine::RectAxis::Vertical, rect->rect().width() / aspect);
      break;
    case AspectMode::HeightControlsWidth:
      m_Tracker.Add(this, rect, DrivenTransformProperties::SizeDeltaX);
      rect->SetSizeWithCurrentAnchors(Engine::RectAxis::Horizontal, aspect * rect->rect().height());
      break;
    case AspectMode::None:
      break;
  }
}

float AspectRatioFitterBase::GetSizeDeltaToProduceSize(float size, int32_t axis) {
  RectTransform* rect = rectLayout();
  float anchorSpan = axis == 0 ? rect->anchorMax().x - rect->anchorMin().x : rect->anchorMax().y - rect->anchorMin().y;
  Vector2 parent = ParentSize();
  // Stretched anchors already supply the parent's length times their span, so only the difference
  // is left; with coinciding anchors the span is 0 and the delta is the size itself.
  return size - (axis == 0 ? parent.x : parent.y) * anchorSpan;
}

Vector2 AspectRatioFitterBase::ParentSize() {
  auto* parent = dynamic_cast<RectTransform*>(rectLayout()->parent());
  return parent == nullptr ? Vector2::zero : parent->rect().size();
}

void AspectRatioFitterBase::OnDisable() {
  m_Tracker.Clear();
  Engine::LayoutRebuilder::MarkLayoutForRebuild(rectLayout());
  Engine::Behaviour::OnDisable();
}

void AspectRatioFitterBase::Update() {
  if (!m_DelayedSetDirty) return;
  // Lowered before the refit, so a delayed request raised during it survives to the next Update.
  m_DelayedSetDirty = false;
  UpdateRect();
}

void AspectRatioFitterBase::DelaySetDirty() {
  m_DelayedSetDirty = true;
  // Outside play mode the refit does not wait for Update; the flag stays raised all the same.
  if (!Engine::Application::isPlaying()) UpdateRect();
}

float AspectRatioFitterBase::minWidth() const {
  // Reads the transform directly, since rectLayout may fill the cache and so is not const.
  const auto* rect = dynamic_cast<const RectTransform*>(transform());
  return rect == nullptr ? 0 : rect->rect().width();
}

float AspectRatioFitterBase::minHeight() const {
  const auto* rect = dynamic_cast<const RectTransform*>(transform());
  return rect == nullptr ? 0 : rect->rect().height();
}

void AspectRatioFitterBase::VisitFields(Engine::FieldVisitor& v) { v("m_AspectMode", m_AspectMode); }
