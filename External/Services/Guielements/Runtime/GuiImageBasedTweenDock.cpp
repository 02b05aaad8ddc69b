/*
 * Slides a transform to the local position that the visibility selects, with the touch and part
 * switches placed before or after the movement according to direction. The registry's decision
 * enters through SetVisible, and what must wait for the end is in Arrive, called by the slide's
 * callback or directly when there is no transform.
 */
#include "External/Services/Guielements/Runtime/GuiImageBasedTweenDock.hpp"

#include "External/Services/Guielements/Runtime/DockPart.hpp"
#include "External/Services/Guielements/Runtime/DockSlide.hpp"
#include "engine/data/FieldVisitor.hpp"

void GuiImageBasedTweenDock::Start() { PlaceHiddenAndRefresh(); }

void GuiImageBasedTweenDock::OnEnable() { PlaceHiddenAndRefresh(); }

void GuiImageBasedTweenDock::SetHiddenPos(Engine::Vector3 position) {
  // Only stored here: nothing moves until the next SetVisible or the snap in PlaceHiddenAndRefresh
  // reads it.
  hiddenPositionOverride = Quillon::Services::Functional::Option<Engine::Vector3>::Some(position);
}

void GuiImageBasedTweenDock::SetVisiblePos(Engine::Vector3 position) {
  visiblePositionOverride = Quillon::Services::Functional::Option<Engine::Vector3>::Some(position);
}

void GuiImageBasedTweenDock::PlaceHiddenAndRefresh() {
  if (m_Transform) m_Transform->set_localPosition(currentHiddenPosition());
  // A claimed dock thus loses its part at once rather than after a slide; for a free one the
  // Refresh below switches it on again.
  if (m_DisableTransformIfHidden) SetDockPartActive(*this, m_DisableTransform, false);
  Refresh();
}

void GuiImageBasedTweenDock::SetVisible(bool visible) {
  if (!visible)
    SetTouchable(false);
  else if (m_DisableTransformIfHidden)
    SetDockPartActive(*this, m_DisableTransform, true);
  if (!m_Transform) {
    Arrive(visible);
    return;
  }
  Engine::Handle<GuiImageBasedTweenDock> self(this);
  SlideDock(*m_Transform, visible ? currentVisiblePosition() : currentHiddenPosition(), DockSlideTime(m_Time), 0, true,
            [self, visible] {
              if (self) self->Arrive(visible);
            });
}

void GuiImageBasedTweenDock::Arrive(bool visible) {
  SetTouchable(visible);
  // Left until arrival, since an earlier switch would take the part away while the dock is still
  // moving.
  if (!visible && m_DisableTransformIfHidden) SetDockPartActive(*this, m_DisableTransform, false);
}

void GuiImageBasedTweenDock::VisitFields(Engine::FieldVisitor& v) {
  GuiImageBasedDock::VisitFields(v);
  v("m_Transform", m_Transform);
  v("m_DisableTransformIfHidden", m_DisableTransformIfHidden);
  v("m_DisableTransform", m_DisableTransform);
  v("m_Hidden", m_Hidden);
  v("m_Visible", m_Visible);
  v("m_Time", m_Time);
}
