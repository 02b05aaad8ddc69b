/*
 * Scrolls a texture by moving the x offset of a material shared between renderers. The material is
 * cached on first lookup and searched for again while missing.
 */
#include "game/TweenUVOffset.hpp"

#include "engine/data/FieldVisitor.hpp"
#include "engine/maths/Mathf.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Renderer.hpp"

// Both ends are floats, so a swapped pair still compiles: Begin(go, 2, 1, 0) scrolls from 0 to 1
// in two seconds.
TweenUVOffset* TweenUVOffset::Begin(Engine::GameObject* go, float duration, float target, float start) {
  auto* tween = PropertyTween::Begin<TweenUVOffset>(go, duration);
  if (!tween) return nullptr;
  tween->from = start;
  tween->to = target;
  tween->EndAtOnceIfInstant();
  return tween;
}

void TweenUVOffset::Awake() { Target(); }

Engine::Material* TweenUVOffset::Target() {
  if (!target_)
    if (auto* renderer = GetComponent<Engine::Renderer>()) target_ = renderer->sharedMaterial();
  return target_.get();
}

void TweenUVOffset::OnUpdate(float factor, bool /*isFinished*/) {
  Engine::Material* material = Target();
  if (!material) return;
  // Read back first so that the y offset survives the write.
  Engine::Vector2 offset = material->mainTextureOffset();
  offset.x = from + Engine::Mathf::Clamp01(factor) * (to - from);
  material->set_mainTextureOffset(offset);
}

void TweenUVOffset::VisitFields(Engine::FieldVisitor& v) {
  PropertyTween::VisitFields(v);
  v("from", from);
  v("to", to);
}
