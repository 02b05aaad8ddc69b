/*
 * Start launches a routine that waits once for m_Delay and then destroys the whole object, not
 * just this component.
 */
#include "game/DestroyAfterDelay.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/YieldInstruction.hpp"
#include "engine/data/FieldVisitor.hpp"

void DestroyAfterDelay::Start() { StartRoutine(DestroyLater()); }

Engine::Routine DestroyAfterDelay::DestroyLater() {
  co_yield Engine::WaitForSeconds(m_Delay);
  Engine::Object::Destroy(gameObject());
}

void DestroyAfterDelay::VisitFields(Engine::FieldVisitor& v) { v("m_Delay", m_Delay); }
