/*
 * Tweens the target's local z angle, reading and writing the same component as LocalRotationZ.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/LocalRotation2D.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

float LocalRotation2D::get() const { return _target->localEulerAngles().z; }

void LocalRotation2D::set(const float& value) {
  // The x and y angles are carried over from the target.
  auto v = _target->localEulerAngles();
  v.z = value;
  _target->set_localEulerAngles(v);
}

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
