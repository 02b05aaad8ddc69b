/*
 * Tweens the target's anchored x and leaves y alone.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/AnchoredPositionX.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

float AnchoredPositionX::get() const { return _target->anchoredPosition().x; }

void AnchoredPositionX::set(const float& value) {
  // The position is read again on each write, so a y changed in between survives.
  auto v = _target->anchoredPosition();
  v.x = value;
  _target->set_anchoredPosition(v);
}

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
