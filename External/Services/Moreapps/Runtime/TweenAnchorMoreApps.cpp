/*
 * Slides a layout rect in a straight line between two anchored positions. Begin gets the tween
 * from PropertyTween and fills in its ends and delay; OnUpdate places the rect for the factor it
 * receives.
 */
#include "External/Services/Moreapps/Runtime/TweenAnchorMoreApps.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/data/MathsFields.hpp"

TweenAnchorMoreApps* TweenAnchorMoreApps::Begin(Engine::GameObject* go, float duration, Engine::Vector3 start,
                                                Engine::Vector3 end, float delay) {
  TweenAnchorMoreApps* tween = PropertyTween::Begin<TweenAnchorMoreApps>(go, duration);
  if (tween == nullptr) return nullptr;
  tween->from = start;
  tween->to = end;
  tween->delay = delay;
  return tween;
}

void TweenAnchorMoreApps::OnUpdate(float factor, bool /*isFinished*/) {
  if (!mTrans) mTrans = Engine::Handle<Engine::RectTransform>(gameObject()->GetComponent<Engine::RectTransform>());
  // From x 0 to x 200, factor 0.25 gives 50 and an overshooting 1.1 gives 220.
  if (mTrans) mTrans->set_anchoredPosition3D(from * (1 - factor) + to * factor);
}

void TweenAnchorMoreApps::VisitFields(Engine::FieldVisitor& v) {
  PropertyTween::VisitFields(v);
  v("from", from);
  v("to", to);
}
