/*
 * Slides an object along world x between two given values and sets the tween up to remove itself
 * at the end. Only x belongs to this tween, so other code may move y and z while it runs.
 */
#include "game/TweenPositionX.hpp"

#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "game/TweenSelfRemoval.hpp"

TweenPositionX* TweenPositionX::Begin(Engine::GameObject* go, float duration, float from, float to,
                                      bool /*destroyafter*/, Method method, std::function<void()> finished) {
  auto* tween = PropertyTween::Begin<TweenPositionX>(go, duration);
  if (!tween) return nullptr;
  tween->from = from;
  tween->to = to;
  tween->method = method;
  RemoveWhenFinished(*tween, std::move(finished));
  // Comes last because it may apply the end value at once, which needs the fields above.
  tween->EndAtOnceIfInstant();
  return tween;
}

void TweenPositionX::OnUpdate(float factor, bool /*isFinished*/) {
  // Read afresh at each update to keep the current y and z. From 2 to 6, a factor of 0.25 gives x
  // = 1.5 + 1.5 = 3.
  Engine::Vector3 position = transform()->position();
  position.x = (1.0f - factor) * from + factor * to;
  transform()->set_position(position);
}

void TweenPositionX::VisitFields(Engine::FieldVisitor& v) {
  PropertyTween::VisitFields(v);
  v("from", from);
  v("to", to);
}
