/*
 * Flips a lamp's state on each click and applies it to the light object and the sound; without a
 * light the state and sound still change.
 */
#include "game/props/ToggleLamp.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "game/GameEffects.hpp"

void ToggleLamp::ActionClick(Engine::Vector3 mousePosition) {
  InteractableObject::ActionClick(mousePosition);
  m_Enabled = !m_Enabled;
  if (Engine::GameObject* light = m_Target.get()) light->SetActive(m_Enabled);
  PlayGameSound(m_Enabled ? SoundType::LightOn : SoundType::LightOff);
}

void ToggleLamp::VisitFields(Engine::FieldVisitor& v) {
  InteractableObject::VisitFields(v);
  v("m_Enabled", m_Enabled);
  v("m_Target", m_Target);
}
