/*
 * Makes the target's offsetMax the tweened value, passing both components through unchanged;
 * timing and interpolation are left to the base class.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/RectLayoutOffsetMax.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

Engine::Vector2 RectLayoutOffsetMax::get() const { return _target->offsetMax(); }

void RectLayoutOffsetMax::set(const Engine::Vector2& value) { _target->set_offsetMax(value); }

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
