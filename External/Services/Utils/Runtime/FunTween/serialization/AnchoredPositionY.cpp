/*
 * Tweens the target's anchored y and leaves x alone.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/AnchoredPositionY.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

float AnchoredPositionY::get() const { return _target->anchoredPosition().y; }

void AnchoredPositionY::set(const float& value) {
  // Starting from the current position keeps an x that something else has moved since the last
  // write.
  auto v = _target->anchoredPosition();
  v.y = value;
  _target->set_anchoredPosition(v);
}

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
