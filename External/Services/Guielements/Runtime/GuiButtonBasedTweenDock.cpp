/*
 * Turns each visibility decision into a slide of the transform. Interactability goes off before a
 * hide starts and is set to the final state by the slide's completion callback.
 */
#include "External/Services/Guielements/Runtime/GuiButtonBasedTweenDock.hpp"

#include "External/Services/Guielements/Runtime/DockSlide.hpp"
#include "engine/data/FieldVisitor.hpp"

void GuiButtonBasedTweenDock::Start() { PlaceHiddenAndRefresh(); }

void GuiButtonBasedTweenDock::OnEnable() { PlaceHiddenAndRefresh(); }

void GuiButtonBasedTweenDock::PlaceHiddenAndRefresh() {
  // Snapping before the refresh makes a show that follows slide in from the hidden position.
  if (m_Transform) m_Transform->set_localPosition(m_Hidden);
  Refresh();
}

void GuiButtonBasedTweenDock::SetVisible(bool visible) {
  if (!visible) SetInteractable(false);
  if (!m_Transform) {
    SetInteractable(visible);
    return;
  }
  // The callback may run after the dock is gone, so it tests a handle instead of capturing this.
  Engine::Handle<GuiButtonBasedTweenDock> self(this);
  SlideDock(*m_Transform, visible ? m_Visible : m_Hidden, DockSlideTime(m_Time), 0, true, [self, visible] {
    if (self) self->SetInteractable(visible);
  });
}

void GuiButtonBasedTweenDock::VisitFields(Engine::FieldVisitor& v) {
  GuiButtonBaseDock::VisitFields(v);
  v("m_Transform", m_Transform);
  v("m_Hidden", m_Hidden);
  v("m_Visible", m_Visible);
  v("m_Time", m_Time);
}
