/*
 * Animates one material float through a tween that removes itself. Begin sets the ends and the end
 * action, and each update blends them into the material, which is looked up on first use.
 */
#include "game/TweenSpriteFill.hpp"

#include "engine/data/FieldVisitor.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Renderer.hpp"
#include "game/TweenSelfRemoval.hpp"

TweenSpriteFill* TweenSpriteFill::Begin(Engine::GameObject* go, float duration, float from, float to,
                                        std::function<void()> finished) {
  auto* tween = PropertyTween::Begin<TweenSpriteFill>(go, duration);
  if (!tween) return nullptr;
  tween->from = from;
  tween->to = to;
  RemoveWhenFinished(*tween, std::move(finished));
  // Comes last because a duration of 0 or less applies the values here, so both ends must already
  // be set.
  tween->EndAtOnceIfInstant();
  return tween;
}

Engine::Material* TweenSpriteFill::Target() {
  if (!target_)
    if (auto* renderer = GetComponent<Engine::Renderer>()) target_ = renderer->material();
  return target_.get();
}

void TweenSpriteFill::OnUpdate(float factor, bool /*isFinished*/) {
  // With from 0 and to 1, factor 1.1 writes 1.1.
  if (Engine::Material* material = Target()) material->SetFloat(kProperty, (1.0f - factor) * from + factor * to);
}

void TweenSpriteFill::VisitFields(Engine::FieldVisitor& v) {
  PropertyTween::VisitFields(v);
  v("from", from);
  v("to", to);
}
