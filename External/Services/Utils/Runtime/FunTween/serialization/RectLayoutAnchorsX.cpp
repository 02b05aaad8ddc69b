/*
 * Tweens the x of both anchors as one Vector2, whose x is the lower anchor and whose y is the
 * upper.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/RectLayoutAnchorsX.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

Engine::Vector2 RectLayoutAnchorsX::get() const {
  return Engine::Vector2(_target->anchorMin().x, _target->anchorMax().x);
}

// A value of (0.2, 0.8) sets anchorMin.x to 0.2 and anchorMax.x to 0.8.
void RectLayoutAnchorsX::set(const Engine::Vector2& value) {
  auto lower = _target->anchorMin();
  lower.x = value.x;
  _target->set_anchorMin(lower);
  auto upper = _target->anchorMax();
  upper.x = value.y;
  _target->set_anchorMax(upper);
}

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
