/*
 * Tweens the target's local z, its depth within the parent.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/LocalPositionZ.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

float LocalPositionZ::get() const { return _target->localPosition().z; }

void LocalPositionZ::set(const float& value) {
  // x and y are taken from the target as they stand and written back unchanged.
  auto v = _target->localPosition();
  v.z = value;
  _target->set_localPosition(v);
}

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
