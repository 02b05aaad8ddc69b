/*
 * Supplies rotation arithmetic for the tweener: composition stands in for addition and composition
 * with an inverse for subtraction.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/LocalRotation.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

Engine::Quaternion LocalRotation::lerp(float percentage) const {
  return Engine::Quaternion::SlerpUnclamped(_start, _end, percentage);
}
// Operand order matters, as quaternion products do not commute: add(subtract(a, b), b) gives a
// back, while swapping the operands generally would not.
Engine::Quaternion LocalRotation::add(const Engine::Quaternion& a, const Engine::Quaternion& b) const { return a * b; }
Engine::Quaternion LocalRotation::subtract(const Engine::Quaternion& a, const Engine::Quaternion& b) const {
  return a * Engine::Quaternion::Inverse(b);
}
Engine::Quaternion LocalRotation::get() const { return _target->localRotation(); }
void LocalRotation::set(const Engine::Quaternion& value) { _target->set_localRotation(value); }

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
