/*
 * Blends the object's local y between two heights on each tween update.
 */
#include "game/TweenPositionY_NoOrder.hpp"

#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"

void TweenPositionY_NoOrder::OnUpdate(float factor, bool /*isFinished*/) {
  Engine::Vector3 position = transform()->localPosition();
  // Factor 1.2 with from 0 and to 10 gives 12, an overshoot.
  position.y = (1.0f - factor) * from + factor * to;
  transform()->set_localPosition(position);
}

void TweenPositionY_NoOrder::VisitFields(Engine::FieldVisitor& v) {
  PropertyTween::VisitFields(v);
  v("from", from);
  v("to", to);
}
