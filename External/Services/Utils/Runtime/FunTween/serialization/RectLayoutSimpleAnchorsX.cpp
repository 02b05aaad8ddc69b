/*
 * Drives the x of both anchors with one float.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/RectLayoutSimpleAnchorsX.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

// Only the lower anchor is read: anchors at 0.2 and 0.8 give 0.2, and writing that back moves both
// to 0.2.
float RectLayoutSimpleAnchorsX::get() const { return _target->anchorMin().x; }

void RectLayoutSimpleAnchorsX::set(const float& value) {
  auto lower = _target->anchorMin();
  lower.x = value;
  _target->set_anchorMin(lower);
  auto upper = _target->anchorMax();
  upper.x = value;
  _target->set_anchorMax(upper);
}

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
