/*
 * Passes the tweened value to and from the target's sizeDelta, not the rect size that
 * RectSizeBetweenTargets reads and writes.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/RectLayoutSize.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

Engine::Vector2 RectLayoutSize::get() const { return _target->sizeDelta(); }

void RectLayoutSize::set(const Engine::Vector2& value) { _target->set_sizeDelta(value); }

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
