/*
 * Reads and writes the anchored position as a whole vector through the target's accessors, so both
 * components change in one write.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/AnchoredPosition.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

Engine::Vector2 AnchoredPosition::get() const { return _target->anchoredPosition(); }

void AnchoredPosition::set(const Engine::Vector2& value) { _target->set_anchoredPosition(value); }

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
