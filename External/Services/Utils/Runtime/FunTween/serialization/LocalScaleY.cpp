/*
 * Tweens the target's local y scale; x and z are read from the target and written back with it.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/LocalScaleY.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

float LocalScaleY::get() const { return _target->localScale().y; }

void LocalScaleY::set(const float& value) {
  auto v = _target->localScale();
  v.y = value;
  _target->set_localScale(v);
}

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
