/*
 * Tweens two components of a three-component position.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/LocalPositionXY.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

Engine::Vector2 LocalPositionXY::get() const {
  const auto p = _target->localPosition();
  return Engine::Vector2(p.x, p.y);
}

void LocalPositionXY::set(const Engine::Vector2& value) {
  // The position is read again at each write, so a z changed elsewhere during the tween is kept,
  // not reset.
  const auto p = _target->localPosition();
  _target->set_localPosition(Engine::Vector3(value.x, value.y, p.z));
}

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
