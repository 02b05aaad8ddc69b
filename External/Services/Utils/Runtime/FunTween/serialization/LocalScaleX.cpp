/*
 * Tweens the target's local x scale; set rereads the whole scale so that y and z keep their
 * current values.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/LocalScaleX.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

float LocalScaleX::get() const { return _target->localScale().x; }

void LocalScaleX::set(const float& value) {
  auto v = _target->localScale();
  v.x = value;
  _target->set_localScale(v);
}

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
