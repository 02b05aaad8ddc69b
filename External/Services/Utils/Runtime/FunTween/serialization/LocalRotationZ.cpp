/*
 * Tweens the target's local Euler angle z alone.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/LocalRotationZ.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

float LocalRotationZ::get() const { return _target->localEulerAngles().z; }

void LocalRotationZ::set(const float& value) {
  // Without this read, writing z would also have to make up values for x and y.
  auto v = _target->localEulerAngles();
  v.z = value;
  _target->set_localEulerAngles(v);
}

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
