/*
 * Blends an object's pose between two transforms that may themselves move, as OnUpdate reads them
 * again on each call. A pose captured at the first OnUpdate after Begin serves as the start when
 * `from` is empty.
 */
#include "packages/propertytween/TweenTransform.hpp"

#include "engine/data/FieldVisitor.hpp"

TweenTransform* TweenTransform::Begin(Engine::GameObject* go, float duration, Engine::Transform* to) {
  return Begin(go, duration, nullptr, to);
}

TweenTransform* TweenTransform::Begin(Engine::GameObject* go, float duration, Engine::Transform* from,
                                      Engine::Transform* to) {
  // Qualified because this class's own Begin overloads hide the base template.
  TweenTransform* tween = PropertyTween::Begin<TweenTransform>(go, duration);
  if (!tween) return nullptr;
  tween->from = from;
  tween->to = to;
  // Makes the next OnUpdate capture the pose anew, not reuse that of an earlier run. It must
  // precede the instant end, which may already call OnUpdate.
  tween->startTaken_ = false;
  tween->EndAtOnceIfInstant();
  return tween;
}

void TweenTransform::OnUpdate(float factor, bool /*isFinished*/) {
  Engine::Transform* target = to.get();
  // The object stays put, but the base's clock runs on to its end.
  if (!target) return;
  Engine::Transform* own = transform();
  if (!startTaken_) {
    startTaken_ = true;
    startPosition_ = own->position();
    startRotation_ = own->rotation();
    startScale_ = own->localScale();
  }
  Engine::Transform* start = from.get();
  Engine::Vector3 position = start ? start->position() : startPosition_;
  Engine::Quaternion rotation = start ? start->rotation() : startRotation_;
  Engine::Vector3 scale = start ? start->localScale() : startScale_;
  own->set_position(position * (1.0f - factor) + target->position() * factor);
  own->set_localScale(scale * (1.0f - factor) + target->localScale() * factor);
  own->set_rotation(Engine::Quaternion::SlerpUnclamped(rotation, target->rotation(), factor));
}

void TweenTransform::VisitFields(Engine::FieldVisitor& v) {
  PropertyTween::VisitFields(v);
  v("from", from);
  v("to", to);
}
