/*
 * Moves an object from where it stands to a given local position. All three Begin overloads leave
 * the start value to the base class, which asks start() for it, and differ only in the settings
 * they put on the tween through a lambda.
 */
#include "game/TweenLocalPosition.hpp"

#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"

TweenLocalPosition* TweenLocalPosition::Begin(Engine::GameObject* go, float duration, Engine::Vector3 position) {
  return BeginToward<TweenLocalPosition>(go, duration, position);
}

TweenLocalPosition* TweenLocalPosition::Begin(Engine::GameObject* go, float duration, Engine::Vector3 position,
                                              Method method) {
  return BeginToward<TweenLocalPosition>(go, duration, position,
                                         [method](TweenLocalPosition& tween) { tween.method = method; });
}

TweenLocalPosition* TweenLocalPosition::Begin(Engine::GameObject* go, float duration, Engine::Vector3 position,
                                              std::function<void()> onFinished, Method method) {
  // The lambda captures the parameters by reference and moves onFinished out, so it must run at
  // most once and before Begin returns; it must not be stored.
  return BeginToward<TweenLocalPosition>(go, duration, position, [&](TweenLocalPosition& tween) {
    tween.method = method;
    if (onFinished) tween.onFinished.AddListener(std::move(onFinished));
  });
}

// Reading the current position lets a move that replaces a running one go on from where the object
// is, without a jump.
Engine::Vector3 TweenLocalPosition::start() const { return transform()->localPosition(); }

void TweenLocalPosition::OnUpdate(float factor, bool /*isFinished*/) {
  // The position is relative to the parent, so the object still follows a parent that moves
  // meanwhile.
  transform()->set_localPosition(from * (1.0f - factor) + to * factor);
}

void TweenLocalPosition::VisitFields(Engine::FieldVisitor& v) {
  PropertyTween::VisitFields(v);
  v("from", from);
  v("to", to);
}
