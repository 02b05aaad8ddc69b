/*
 * Start launches a routine that waits once for m_Delay and then calls Deactivate. A direct call to
 * Deactivate skips the wait.
 */
#include "game/DeactivateAfterDelay.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/YieldInstruction.hpp"
#include "engine/data/FieldVisitor.hpp"

void DeactivateAfterDelay::Start() { StartRoutine(DeactivateLater()); }

void DeactivateAfterDelay::Deactivate() { gameObject()->SetActive(false); }

Engine::Routine DeactivateAfterDelay::DeactivateLater() {
  co_yield Engine::WaitForSeconds(m_Delay);
  Deactivate();
}

void DeactivateAfterDelay::VisitFields(Engine::FieldVisitor& v) { v("m_Delay", m_Delay); }
