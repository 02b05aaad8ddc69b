/*
 * Tweens the target's local Euler angle x alone.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/LocalRotationX.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

float LocalRotationX::get() const { return _target->localEulerAngles().x; }

void LocalRotationX::set(const float& value) {
  // The three angles are written together, so y and z are read first to keep them.
  auto v = _target->localEulerAngles();
  v.x = value;
  _target->set_localEulerAngles(v);
}

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
