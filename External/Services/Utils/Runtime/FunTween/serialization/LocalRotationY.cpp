/*
 * Tweens the target's local Euler angle y alone.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/LocalRotationY.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

float LocalRotationY::get() const { return _target->localEulerAngles().y; }

void LocalRotationY::set(const float& value) {
  // x and z come from the target at each write, not from a copy kept here.
  auto v = _target->localEulerAngles();
  v.y = value;
  _target->set_localEulerAngles(v);
}

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
