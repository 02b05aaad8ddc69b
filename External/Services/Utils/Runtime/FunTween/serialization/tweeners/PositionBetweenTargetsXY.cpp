/*
 * Moves a transform between two others in the world x and y plane.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/PositionBetweenTargetsXY.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

namespace {
Engine::Vector2 XY(Engine::Vector3 v) { return {v.x, v.y}; }
}  // namespace

Engine::Vector2 PositionBetweenTargetsXY::lerp(float percentage) const {
  // Both ends lose z before interpolation, so their depths have no effect.
  return Engine::Vector2::LerpUnclamped(XY(_start->position()), XY(_end->position()), percentage);
}

Engine::Vector2 PositionBetweenTargetsXY::get() const { return XY(_target->position()); }

void PositionBetweenTargetsXY::set(const Engine::Vector2& value) {
  // Current z is read at each write, so depth changes made elsewhere survive.
  _target->set_position(Engine::Vector3(value.x, value.y, _target->position().z));
}

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
