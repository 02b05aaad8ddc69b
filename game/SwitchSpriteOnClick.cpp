/*
 * Swaps a renderer's sprite on a click and lets a routine swap it back. m_Timer holds the pending
 * wait, so at most one started by a click is running.
 */
#include "game/SwitchSpriteOnClick.hpp"

#include "engine/core/Routine.hpp"
#include "engine/core/YieldInstruction.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"

void SwitchSpriteOnClick::Start() {
  OrderedObject::Start();
  m_Renderer = GetComponent<Engine::SpriteRenderer>();
}

void SwitchSpriteOnClick::ActionClick(Engine::Vector3 mousePosition) {
  InteractableObject::ActionClick(mousePosition);
  // Without this stop an earlier wait would end the new one early: with 2 s and clicks at 0 s and
  // 1.5 s, the idle sprite would return at 2 s instead of 3.5 s.
  StopRoutine(m_Timer);
  Show(m_ClickedSprite.get());
  // At 0 or below no wait starts and the clicked sprite stays.
  if (m_DeactivateTime > 0) m_Timer = StartRoutine(ShowIdleLater());
}

Engine::Routine SwitchSpriteOnClick::ShowIdleLater() {
  co_yield Engine::WaitForSeconds(m_DeactivateTime);
  Show(m_IdleSprite.get());
}

void SwitchSpriteOnClick::Show(Engine::Sprite* sprite) {
  if (m_Renderer) m_Renderer->set_sprite(sprite);
}

void SwitchSpriteOnClick::VisitFields(Engine::FieldVisitor& v) {
  InteractableObject::VisitFields(v);
  v("m_Renderer", m_Renderer);
  v("m_IdleSprite", m_IdleSprite);
  v("m_ClickedSprite", m_ClickedSprite);
  v("m_DeactivateTime", m_DeactivateTime);
}
