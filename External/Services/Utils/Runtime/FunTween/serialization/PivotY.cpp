/*
 * Tweens the height of the target's pivot; set reads the current pivot first so that x is kept.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/PivotY.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

float PivotY::get() const { return _target->pivot().y; }

void PivotY::set(const float& value) {
  auto v = _target->pivot();
  v.y = value;
  _target->set_pivot(v);
}

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
