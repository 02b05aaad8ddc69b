/*
 * Tweens the target's local z scale; each write starts from the current scale, which preserves x
 * and y.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/LocalScaleZ.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

float LocalScaleZ::get() const { return _target->localScale().z; }

void LocalScaleZ::set(const float& value) {
  auto v = _target->localScale();
  v.z = value;
  _target->set_localScale(v);
}

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
