/*
 * Runs a stored action on enabling or by hand, skipping an empty one.
 */
#include "game/ActionOnEnable.hpp"

void ActionOnEnable::OnEnable() { ManualCall(); }

void ActionOnEnable::ManualCall() {
  if (m_Action) m_Action();
}
