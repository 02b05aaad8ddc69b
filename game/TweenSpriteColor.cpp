/*
 * Fades a sprite between two colours, reaching its renderer through a cached handle. Begin takes
 * the current colour as the starting end, and each update writes the blend back.
 */
#include "game/TweenSpriteColor.hpp"

#include "engine/data/FieldVisitor.hpp"
#include "engine/data/MathsFields.hpp"
#include "engine/render/SpriteRenderer.hpp"

TweenSpriteColor* TweenSpriteColor::Begin(Engine::GameObject* go, float duration, Engine::Color color) {
  return BeginToward<TweenSpriteColor>(go, duration, color);
}

void TweenSpriteColor::Awake() { Target(); }

Engine::SpriteRenderer* TweenSpriteColor::Target() {
  // An empty handle is looked up again on the next call, so a renderer added after Awake is still
  // found.
  if (!target_) target_ = GetComponent<Engine::SpriteRenderer>();
  return target_.get();
}

Engine::Color TweenSpriteColor::start() {
  Engine::SpriteRenderer* sprite = Target();
  return sprite ? sprite->color() : Engine::Color::black;
}

void TweenSpriteColor::OnUpdate(float factor, bool /*isFinished*/) {
  if (Engine::SpriteRenderer* sprite = Target()) sprite->set_color(Engine::Color::Lerp(from, to, factor));
}

void TweenSpriteColor::VisitFields(Engine::FieldVisitor& v) {
  PropertyTween::VisitFields(v);
  v("from", from);
  v("to", to);
}
