/*
 * Tweens the target's local x alone.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/LocalPositionX.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

float LocalPositionX::get() const { return _target->localPosition().x; }

void LocalPositionX::set(const float& value) {
  // The whole vector is written back, so y and z must first be read from the target.
  auto v = _target->localPosition();
  v.x = value;
  _target->set_localPosition(v);
}

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
