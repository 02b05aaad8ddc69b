/*
 * Moves a transform along the line between two others, which may themselves be moving.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/PositionBetweenTargets.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

Engine::Vector3 PositionBetweenTargets::lerp(float percentage) const {
  // Unclamped, so with x running from 0 to 10 a percentage of 1.5 gives 15.
  return Engine::Vector3::LerpUnclamped(_start->position(), _end->position(), percentage);
}

Engine::Vector3 PositionBetweenTargets::get() const { return _target->position(); }

void PositionBetweenTargets::set(const Engine::Vector3& value) {
  // Only the write drops z; lerp and get still carry it.
  if (_ignoreZ)
    _target->set_position(Engine::Vector3(value.x, value.y, _target->position().z));
  else
    _target->set_position(value);
}

void PositionBetweenTargets::VisitFields(Engine::FieldVisitor& v) {
  SerializedTweenerV2::VisitFields(v);
  v("_ignoreZ", _ignoreZ);
}

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
