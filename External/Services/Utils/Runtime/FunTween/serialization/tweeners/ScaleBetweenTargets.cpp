/*
 * Interpolates in world scale but writes local scale, so set has to divide out the parent's
 * contribution.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/ScaleBetweenTargets.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

Engine::Vector3 ScaleBetweenTargets::lerp(float percentage) const {
  return Engine::Vector3::LerpUnclamped(_start->lossyScale(), _end->lossyScale(), percentage);
}

Engine::Vector3 ScaleBetweenTargets::get() const { return _target->lossyScale(); }

void ScaleBetweenTargets::set(const Engine::Vector3& value) {
  // For example, a wanted world x of 6 under a parent whose world x is 3 becomes a local x of 2.
  const Engine::Vector3 parent = Engine::Handle<Engine::Transform>(_target->parent())->lossyScale();
  _target->set_localScale(Engine::Vector3(value.x / parent.x, value.y / parent.y, value.z / parent.z));
}

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
