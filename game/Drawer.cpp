/*
 * Turns clicks into a slide between the closed position captured at start and m_OpenPosition.
 * ToggleDrawer sets the tween's two ends for the direction and restarts it; closing also adds a
 * one-time listener that hides the contents at the end. Start has to run first, as it finds the
 * tween and the closed position. Without a tween nothing slides or hides, but the state still
 * flips and the sound still plays.
 */
#include "game/Drawer.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "game/TweenLocalPosition.hpp"

void Drawer::Start() {
  OrderedObject::Start();
  m_Source = GetComponent<Engine::AudioSource>();
  m_StartPosition = transform()->localPosition();
  m_DrawerTween = GetComponent<TweenLocalPosition>();
}

void Drawer::ActionClick(Engine::Vector3 mousePosition) {
  m_IsOpened = !m_IsOpened;
  ToggleDrawer(m_IsOpened);
  InteractableObject::ActionClick(mousePosition);
  if (!m_Source) return;
  m_Source->clip = m_IsOpened ? m_OpenSound : m_CloseSound;
  m_Source->Play();
}

void Drawer::ToggleDrawer(bool open) {
  TweenLocalPosition* tween = m_DrawerTween.get();
  if (!tween) return;
  // Reopening during the closing slide must drop the pending listener, or the end of the opening
  // slide would hide the contents.
  if (m_HideOnClosed) tween->onFinished.RemoveListener(m_HideOnClosed);
  m_HideOnClosed = nullptr;
  if (open) {
    tween->from = m_StartPosition;
    tween->to = m_OpenPosition;
    ShowContents(true);
  } else {
    tween->from = m_OpenPosition;
    tween->to = m_StartPosition;
    // The listener holds a handle so that it can tell when the drawer is gone by the time the
    // tween finishes.
    Engine::Handle<Drawer> self(this);
    m_HideOnClosed = [self] {
      if (!self) return;
      self->ShowContents(false);
      if (self->m_DrawerTween) self->m_DrawerTween->onFinished.RemoveListener(self->m_HideOnClosed);
      self->m_HideOnClosed = nullptr;
    };
    tween->onFinished.AddListener(m_HideOnClosed);
  }
  tween->ResetToBeginning();
  tween->set_enabled(true);
}

void Drawer::ShowContents(bool value) {
  if (Engine::Transform* contents = transform()->Find("HoldParent")) contents->gameObject()->SetActive(value);
}

void Drawer::VisitFields(Engine::FieldVisitor& v) {
  InteractableObject::VisitFields(v);
  v("m_OpenSound", m_OpenSound);
  v("m_CloseSound", m_CloseSound);
  v("m_Source", m_Source);
  v("m_IsOpened", m_IsOpened);
  v("m_OpenPosition", m_OpenPosition);
  v("m_StartPosition", m_StartPosition);
  v("m_DrawerTween", m_DrawerTween);
}
