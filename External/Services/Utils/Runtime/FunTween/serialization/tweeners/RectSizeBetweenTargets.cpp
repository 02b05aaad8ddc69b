/*
 * Moves a target's rect size between those of two other rects, which may themselves change while
 * the tween runs.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/RectSizeBetweenTargets.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

Engine::Vector2 RectSizeBetweenTargets::lerp(float percentage) const {
  return Engine::Vector2::LerpUnclamped(_start->rect().size(), _end->rect().size(), percentage);
}

Engine::Vector2 RectSizeBetweenTargets::get() const { return _target->rect().size(); }

void RectSizeBetweenTargets::set(const Engine::Vector2& value) {
  // Each axis is set by its own call, so the target briefly has the new width with the old height.
  _target->SetSizeWithCurrentAnchors(Engine::RectAxis::Horizontal, value.x);
  _target->SetSizeWithCurrentAnchors(Engine::RectAxis::Vertical, value.y);
}

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
