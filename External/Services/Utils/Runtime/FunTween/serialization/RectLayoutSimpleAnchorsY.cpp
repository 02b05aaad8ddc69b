/*
 * Drives the y of both anchors with one float, so any gap between them closes at the first write.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/RectLayoutSimpleAnchorsY.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

// With anchors at 0.3 and 0.7 this gives 0.3.
float RectLayoutSimpleAnchorsY::get() const { return _target->anchorMin().y; }

void RectLayoutSimpleAnchorsY::set(const float& value) {
  auto lower = _target->anchorMin();
  lower.y = value;
  _target->set_anchorMin(lower);
  auto upper = _target->anchorMax();
  upper.y = value;
  _target->set_anchorMax(upper);
}

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
