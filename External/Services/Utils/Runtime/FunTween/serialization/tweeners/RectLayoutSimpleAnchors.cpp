/*
 * Drives both anchors with one value: get reads only the lower anchor, while set writes the upper
 * first, then the lower.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/RectLayoutSimpleAnchors.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

Engine::Vector2 RectLayoutSimpleAnchors::get() const { return _target->anchorMin(); }

void RectLayoutSimpleAnchors::set(const Engine::Vector2& value) {
  _target->set_anchorMax(value);
  _target->set_anchorMin(value);
}

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
