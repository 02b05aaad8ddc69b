/*
 * Makes the target's offsetMin the tweened value, passing both components through unchanged;
 * timing and interpolation are left to the base class.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/RectLayoutOffsetMin.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

Engine::Vector2 RectLayoutOffsetMin::get() const { return _target->offsetMin(); }

void RectLayoutOffsetMin::set(const Engine::Vector2& value) { _target->set_offsetMin(value); }

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
