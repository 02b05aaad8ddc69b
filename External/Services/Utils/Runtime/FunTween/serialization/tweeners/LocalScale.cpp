/*
 * Reads and writes the scale relative to the parent as a whole vector, so all three axes change
 * together.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/LocalScale.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

Engine::Vector3 LocalScale::get() const { return _target->localScale(); }

void LocalScale::set(const Engine::Vector3& value) { _target->set_localScale(value); }

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
