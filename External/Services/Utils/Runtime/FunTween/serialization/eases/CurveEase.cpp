/*
 * Wraps a curve as an ease: the shared const copy is the ease's state, and the captureless
 * function casts it back and returns the curve's value at p.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/eases/CurveEase.hpp"

#include <memory>

namespace Fablet::engine::Tween::fun_tween::serialization::eases {

Ease CurveEase(const Engine::AnimationCurve& curve) {
  auto state = std::make_shared<const Engine::AnimationCurve>(curve);
  return Ease([](const void* s, float p) { return static_cast<const Engine::AnimationCurve*>(s)->Evaluate(p); }, state);
}

}  // namespace Fablet::engine::Tween::fun_tween::serialization::eases
