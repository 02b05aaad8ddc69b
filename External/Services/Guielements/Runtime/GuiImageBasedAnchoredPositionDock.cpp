/*
 * Tweens a rect's anchored position to its shown or hidden spot and times the touch switch and an
 * optional part around that movement. A show activates the part first and enables touches on
 * arrival; a hide stops touches first and deactivates the part last. The steps that wait for the
 * end are in Arrive, reached from the tween's completion or directly when there is no rect.
 */
#include "External/Services/Guielements/Runtime/GuiImageBasedAnchoredPositionDock.hpp"

#include "External/Services/Guielements/Runtime/DockPart.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "packages/tweening/Tweens.hpp"

namespace Elements {

void GuiImageBasedAnchoredPositionDock::Start() { PlaceHiddenAndRefresh(); }

void GuiImageBasedAnchoredPositionDock::OnEnable() { PlaceHiddenAndRefresh(); }

void GuiImageBasedAnchoredPositionDock::PlaceHiddenAndRefresh() {
  if (_transform) _transform->set_anchoredPosition(currentHiddenPosition());
  // Off for now even if the element is free; the Refresh below then switches the part on again
  // through SetVisible.
  if (_disableTransformIfHidden) SetDockPartActive(*this, _disableTransform, false);
  Refresh();
}

void GuiImageBasedAnchoredPositionDock::SetVisible(bool visible) {
  if (!visible)
    SetTouchable(false);
  else if (_disableTransformIfHidden)
    SetDockPartActive(*this, _disableTransform, true);
  // Without the kill, the late arrival of an earlier hide could switch off the part that a new
  // show has just switched on.
  if (move_) move_->Kill();
  move_ = nullptr;
  if (!_transform) {
    Arrive(visible);
    return;
  }
  Engine::Handle<Engine::RectTransform> rect = _transform;
  Engine::Handle<GuiImageBasedAnchoredPositionDock> self(this);
  auto move = Tweening::To([rect] { return rect->anchoredPosition(); },
                           [rect](Engine::Vector2 position) { rect->set_anchoredPosition(position); },
                           visible ? currentVisiblePosition() : currentHiddenPosition(), _duration);
  move->SetTarget(rect).SetEase(Tweening::Ease::InOutQuad).OnComplete([self, visible] {
    if (self) self->Arrive(visible);
  });
  move_ = move;
}

void GuiImageBasedAnchoredPositionDock::Arrive(bool visible) {
  move_ = nullptr;
  SetTouchable(visible);
  if (!visible && _disableTransformIfHidden) SetDockPartActive(*this, _disableTransform, false);
}

void GuiImageBasedAnchoredPositionDock::VisitFields(Engine::FieldVisitor& v) {
  GuiImageBasedDock::VisitFields(v);
  v("_transform", _transform);
  v("_disableTransformIfHidden", _disableTransformIfHidden);
  v("_disableTransform", _disableTransform);
  v("_hidden", _hidden);
  v("_visible", _visible);
  v("_duration", _duration);
}

}  // namespace Elements
