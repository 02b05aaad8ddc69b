/*
 * Steps a copy of the local position while a move is enabled, and writes it back before any finish
 * callback runs.
 */
#include "External/Services/Utils/Runtime/LocalPositionTA.hpp"

#include "engine/core/Transform.hpp"

namespace Quillon::Services::Utils {

void LocalPositionTA::Update() {
  if (!m_ToPositionEnabled) return;
  Engine::Vector3 position = transform().localPosition();
  const bool done = StepPosition(position);
  transform().set_localPosition(position);
  if (done) RunFinishMethod();
}

}  // namespace Quillon::Services::Utils
