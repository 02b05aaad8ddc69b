/*
 * Tweens the y of both anchors as one Vector2.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/RectLayoutAnchorsY.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

Engine::Vector2 RectLayoutAnchorsY::get() const {
  return Engine::Vector2(_target->anchorMin().y, _target->anchorMax().y);
}

// The value's x goes to the lower anchor and its y to the upper: (0.1, 0.6) sets anchorMin.y to
// 0.1 and anchorMax.y to 0.6.
void RectLayoutAnchorsY::set(const Engine::Vector2& value) {
  auto lower = _target->anchorMin();
  lower.y = value.x;
  _target->set_anchorMin(lower);
  auto upper = _target->anchorMax();
  upper.y = value.y;
  _target->set_anchorMax(upper);
}

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
