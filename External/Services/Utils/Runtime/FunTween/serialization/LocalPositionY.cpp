/*
 * Tweens the target's local y alone.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/LocalPositionY.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

float LocalPositionY::get() const { return _target->localPosition().y; }

void LocalPositionY::set(const float& value) {
  // Reading the position at each write lets tweens of x and z run alongside this one.
  auto v = _target->localPosition();
  v.y = value;
  _target->set_localPosition(v);
}

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
