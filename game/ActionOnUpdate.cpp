/*
 * Runs the stored action on enabling; calling an empty std::function would throw.
 */
#include "game/ActionOnUpdate.hpp"

void ActionOnUpdate::OnEnable() {
  if (m_Action) m_Action();
}
