/*
 * Tweens the y of the target's sizeDelta; the current x is read before each write and goes back
 * unchanged.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/RectLayoutSizeY.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

float RectLayoutSizeY::get() const { return _target->sizeDelta().y; }

void RectLayoutSizeY::set(const float& value) {
  auto v = _target->sizeDelta();
  v.y = value;
  _target->set_sizeDelta(v);
}

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
