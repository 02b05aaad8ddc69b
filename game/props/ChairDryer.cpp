/*
 * Looks up the character on the held object, null when empty.
 */
#include "game/props/ChairDryer.hpp"

#include "game/Character.hpp"
#include "game/Snapper.hpp"

Character* ChairDryer::m_Character() const {
  if (!m_HoldingObject || !m_SnapObject) return nullptr;
  return m_SnapObject->GetComponent<Character>();
}
