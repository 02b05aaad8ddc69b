/*
 * Reads and writes the position relative to the parent as a whole vector, so x, y and z change in
 * one write.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/LocalPosition.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

Engine::Vector3 LocalPosition::get() const { return _target->localPosition(); }

void LocalPosition::set(const Engine::Vector3& value) { _target->set_localPosition(value); }

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
