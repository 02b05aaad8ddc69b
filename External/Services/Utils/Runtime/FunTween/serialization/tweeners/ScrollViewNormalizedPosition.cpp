/*
 * Connects the tweened value to the scroll view's normalizedPosition, reading and writing both
 * axes together; no clamping is done here before the write.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/ScrollViewNormalizedPosition.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

Engine::Vector2 ScrollViewNormalizedPosition::get() const { return _target->normalizedPosition(); }

void ScrollViewNormalizedPosition::set(const Engine::Vector2& value) { _target->set_normalizedPosition(value); }

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
