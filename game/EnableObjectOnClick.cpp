/*
 * Each click runs the base click, reactivates the target and restarts its timer.
 */
#include "game/EnableObjectOnClick.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/YieldInstruction.hpp"
#include "engine/data/FieldVisitor.hpp"

void EnableObjectOnClick::ActionClick(Engine::Vector3 mousePosition) {
  InteractableObject::ActionClick(mousePosition);
  if (!m_Target) return;
  m_Target->SetActive(false);
  // An earlier timer would cut the new showing short: with a time of 3 s, a second click at 2 s
  // would end at 3 s instead of 5 s.
  StopRoutine(m_Timer);
  m_Target->SetActive(true);
  if (m_DeactivateTime > 0) m_Timer = StartRoutine(DeactivateLater());
}

Engine::Routine EnableObjectOnClick::DeactivateLater() {
  co_yield Engine::WaitForSeconds(m_DeactivateTime);
  if (m_Target) m_Target->SetActive(false);
}

void EnableObjectOnClick::VisitFields(Engine::FieldVisitor& v) {
  InteractableObject::VisitFields(v);
  v("m_Target", m_Target);
  v("m_DeactivateTime", m_DeactivateTime);
}
