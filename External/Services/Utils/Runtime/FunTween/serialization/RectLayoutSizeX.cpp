/*
 * Tweens the x of the target's sizeDelta; set carries over the current y, because both are written
 * as one vector.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/RectLayoutSizeX.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

float RectLayoutSizeX::get() const { return _target->sizeDelta().x; }

void RectLayoutSizeX::set(const float& value) {
  auto v = _target->sizeDelta();
  v.x = value;
  _target->set_sizeDelta(v);
}

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
