/*
 * Slides a world object between two local positions, switching its collider off before a hide and
 * on again after a show has arrived. The finishing step is virtual, so a subclass can extend it;
 * it runs from the slide's callback, or at once when there is no transform.
 */
#include "External/Services/Guielements/Runtime/GuiPhysicsBasedTweenDock.hpp"

#include "External/Services/Guielements/Runtime/DockSlide.hpp"
#include "engine/data/FieldVisitor.hpp"

namespace {
constexpr float kShowDelaySeconds = 0.6f;
}

void GuiPhysicsBasedTweenDock::Start() { PlaceHiddenAndRefresh(); }

void GuiPhysicsBasedTweenDock::OnEnable() { PlaceHiddenAndRefresh(); }

void GuiPhysicsBasedTweenDock::PlaceHiddenAndRefresh() {
  if (m_Transform) m_Transform->set_localPosition(m_Hidden);
  Refresh();
}

void GuiPhysicsBasedTweenDock::SetVisible(bool visible) {
  if (!visible && m_Collider) m_Collider->set_enabled(false);
  if (!m_Transform) {
    OnSlideFinished(visible);
    return;
  }
  Engine::Handle<GuiPhysicsBasedTweenDock> self(this);
  // With m_Time 10 a show takes about 0.6 + 0.5 = 1.1 s and a hide 0.5 s.
  SlideDock(*m_Transform, visible ? m_Visible : m_Hidden, DockSlideTime(m_Time), visible ? kShowDelaySeconds : 0,
            false, [self, visible] {
              if (self) self->OnSlideFinished(visible);
            });
}

void GuiPhysicsBasedTweenDock::OnSlideFinished(bool visible) {
  // A hide needs nothing here, as SetVisible disabled the collider before the slide.
  if (visible && m_Collider) m_Collider->set_enabled(true);
}

void GuiPhysicsBasedTweenDock::VisitFields(Engine::FieldVisitor& v) {
  GuiFilterElementBase::VisitFields(v);
  v("m_Transform", m_Transform);
  v("m_Hidden", m_Hidden);
  v("m_Visible", m_Visible);
  v("m_Time", m_Time);
  v("m_Collider", m_Collider);
}
