/*
 * Blends one drag offset and writes it to all the MovingObjects found on the object. The
 * components are cached as handles on the first lookup that finds some, and updates skip those
 * destroyed since.
 */
#include "game/TweenStartDragOffset.hpp"

#include "engine/data/FieldVisitor.hpp"
#include "engine/data/MathsFields.hpp"
#include "game/MovingObject.hpp"

TweenStartDragOffset* TweenStartDragOffset::Begin(Engine::GameObject* go, float duration, Engine::Vector3 color) {
  return BeginToward<TweenStartDragOffset>(go, duration, color);
}

TweenStartDragOffset* TweenStartDragOffset::Begin(Engine::GameObject* go, float duration, Engine::Vector3 from,
                                                  Engine::Vector3 to) {
  auto* tween = PropertyTween::Begin<TweenStartDragOffset>(go, duration);
  if (!tween) return nullptr;
  tween->from = from;
  tween->to = to;
  tween->method = Method::EaseOut;
  // The ends must be set by now, since an instant tween applies them here.
  tween->EndAtOnceIfInstant();
  return tween;
}

void TweenStartDragOffset::Awake() { Targets(); }

const std::vector<Engine::Handle<MovingObject>>& TweenStartDragOffset::Targets() {
  // Once the list is filled it is not refreshed, so a MovingObject added later is left out.
  if (targets_.empty())
    for (MovingObject* moving : GetComponents<MovingObject>()) targets_.emplace_back(moving);
  return targets_;
}

Engine::Vector3 TweenStartDragOffset::start() {
  const auto& targets = Targets();
  // Only the first component gives the starting offset; others that differ jump to the shared
  // value on the first update.
  return !targets.empty() && targets.front() ? targets.front()->m_StartDragOffset : Engine::Vector3::zero;
}

void TweenStartDragOffset::OnUpdate(float factor, bool /*isFinished*/) {
  Engine::Vector3 offset = Engine::Vector3::Lerp(from, to, factor);
  for (const Engine::Handle<MovingObject>& moving : Targets())
    if (moving) moving->m_StartDragOffset = offset;
}

void TweenStartDragOffset::VisitFields(Engine::FieldVisitor& v) {
  PropertyTween::VisitFields(v);
  v("from", from);
  v("to", to);
}
