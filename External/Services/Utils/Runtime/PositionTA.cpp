/*
 * Runs one step of a world-position tween per Update: reads the position, lets StepPosition adjust
 * the copy, writes it back.
 */
#include "External/Services/Utils/Runtime/PositionTA.hpp"

#include "engine/core/Transform.hpp"

namespace Quillon::Services::Utils {

void PositionTA::Update() {
  if (!m_ToPositionEnabled) return;
  Engine::Vector3 position = transform().position();
  StepPosition(position);
  transform().set_position(position);
}

}  // namespace Quillon::Services::Utils
