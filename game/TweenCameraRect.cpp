/*
 * Blends a camera's viewport rect between two rects, finding the camera when it is first needed.
 * Note that Begin takes the target rect before the starting one.
 */
#include "game/TweenCameraRect.hpp"

#include "engine/cameras/Camera.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/data/MathsFields.hpp"

TweenCameraRect* TweenCameraRect::Begin(Engine::GameObject* go, float duration, Engine::Rect to, Engine::Rect from) {
  auto* tween = PropertyTween::Begin<TweenCameraRect>(go, duration);
  if (!tween) return nullptr;
  tween->from = from;
  tween->to = to;
  // This has to follow the two assignments, since it may apply the target rect at once.
  tween->EndAtOnceIfInstant();
  return tween;
}

Engine::Camera* TweenCameraRect::Target() {
  if (!target_) target_ = GetComponent<Engine::Camera>();
  return target_.get();
}

void TweenCameraRect::OnUpdate(float factor, bool /*isFinished*/) {
  Engine::Camera* camera = Target();
  if (!camera) return;
  // From x 0, width 1 to x 0.5, width 0.5, a factor of 0.5 gives x 0.25 and width 0.75, so the
  // right edge stays at 1.
  float keep = 1.0f - factor;
  camera->set_rect({from.x() * keep + to.x() * factor, from.y() * keep + to.y() * factor,
                    from.width() * keep + to.width() * factor, from.height() * keep + to.height() * factor});
}

void TweenCameraRect::VisitFields(Engine::FieldVisitor& v) {
  PropertyTween::VisitFields(v);
  v("from", from);
  v("to", to);
}
