#pragma once
#include <functional>
#include <memory>

#include "External/Services/Utils/Runtime/FunTween/Ease.hpp"
#include "External/Services/Utils/Runtime/FunTween/EngineTweenMutators.hpp"
#include "External/Services/Utils/Runtime/FunTween/Tween.hpp"
#include "External/Services/Utils/Runtime/FunTween/TweenTimelineElement.hpp"
#include "External/Services/Utils/Runtime/FunTween/Tweener.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/Ref.hpp"
#include "External/Services/Utils/Runtime/Functional/Unit.hpp"
#include "engine/core/Handle.hpp"
#include "engine/maths/Color.hpp"
#include "engine/maths/Vector2.hpp"
#include "engine/maths/Vector3.hpp"

// Factories of tweeners for code that builds tweens by hand. Every one returns a new tweener and starts
// nothing; "current" means the target's value when the factory is called.
namespace Fablet::engine::Tween::fun_tween::TweenerStatic {

template <class A, class T>
using TweenerOf = std::shared_ptr<Tweener<A, Engine::Handle<T>>>;
using TransformTweener = TweenerOf<Engine::Vector3, Engine::Transform>;
using RectTweener = TweenerOf<Engine::Vector2, Engine::RectTransform>;

template <class A, class T>
std::shared_ptr<Tweener<A, T>> a(std::shared_ptr<const fun_tween::Tween<A>> tween, T t, TweenMutator<A, T> changeState) {
  return std::make_shared<Tweener<A, T>>(std::move(tween), std::move(t), std::move(changeState));
}

TransformTweener tweenTransformVector(Engine::Handle<Engine::Transform> t, Engine::Vector3 start, Engine::Vector3 to,
                                      Ease ease, float duration,
                                      EngineTweenMutators::Mutator<Engine::Vector3, Engine::Transform> mutator,
                                      bool relative);
TransformTweener tweenPosition(Engine::Handle<Engine::Transform> t, Engine::Vector3 start, Engine::Vector3 to, Ease ease,
                               float duration, bool relative);
// From the current world position.
TransformTweener tweenPosition(Engine::Handle<Engine::Transform> t, Engine::Vector3 to, Ease ease, float duration);
// A relative tween from zero: moves the target by `to`.
TransformTweener tweenPositionRelative(Engine::Handle<Engine::Transform> t, Engine::Vector3 to, Ease ease,
                                       float duration);
// On the previous tweener's target, from its end to its end + to.
TransformTweener tweenPositionRelative(const TransformTweener& previous, Engine::Vector3 to, Ease ease, float duration);
TransformTweener tweenLocalPosition(Engine::Handle<Engine::Transform> t, Engine::Vector3 start, Engine::Vector3 to,
                                    Ease ease, float duration);
// From `from` to the current local position.
TransformTweener tweenLocalPositionFrom(Engine::Handle<Engine::Transform> t, Engine::Vector3 from, Ease ease,
                                        float duration);
TransformTweener tweenScale(Engine::Handle<Engine::Transform> t, Engine::Vector3 from, Engine::Vector3 to, Ease ease,
                            float duration);
// From `from` to the current local scale.
TransformTweener tweenScaleFrom(Engine::Handle<Engine::Transform> t, Engine::Vector3 from, Ease ease, float duration);
// From the current local scale to `to`.
TransformTweener tweenScaleRelative(Engine::Handle<Engine::Transform> t, Engine::Vector3 to, Ease ease, float duration);
// From the current local scale to it times multiplier.
TransformTweener tweenScaleMultiply(Engine::Handle<Engine::Transform> t, float multiplier, Ease ease, float duration);
// Local Euler angles.
TransformTweener tweenLocalRotation(Engine::Handle<Engine::Transform> t, Engine::Vector3 from, Engine::Vector3 to,
                                    Ease ease, float duration);
TweenerOf<Engine::Color, Engine::Graphic> tweenColor(Engine::Handle<Engine::Graphic> g, Engine::Color from,
                                                     Engine::Color to, Ease ease, float duration);
TweenerOf<float, Engine::Graphic> tweenColorAlpha(Engine::Handle<Engine::Graphic> g, float from, float to, Ease ease,
                                                  float duration);
TweenerOf<Engine::Color, Engine::Shadow> tweenColor(Engine::Handle<Engine::Shadow> s, Engine::Color from,
                                                    Engine::Color to, Ease ease, float duration);
TweenerOf<float, Engine::Image> tweenFillAmount(Engine::Handle<Engine::Image> i, float from, float to, Ease ease,
                                                float duration);
RectTweener tweenRectLayoutVector(Engine::Handle<Engine::RectTransform> t, Engine::Vector2 start, Engine::Vector2 to,
                                  Ease ease, float duration,
                                  EngineTweenMutators::Mutator<Engine::Vector2, Engine::RectTransform> mutator);
RectTweener tweenAnchoredPosition(Engine::Handle<Engine::RectTransform> t, Engine::Vector2 start, Engine::Vector2 to,
                                  Ease ease, float duration);
// From the current anchored position.
RectTweener tweenAnchoredPosition(Engine::Handle<Engine::RectTransform> t, Engine::Vector2 to, Ease ease,
                                  float duration);
// From the current anchored position to it + to.
RectTweener tweenAnchoredPositionRelative(Engine::Handle<Engine::RectTransform> t, Engine::Vector2 to, Ease ease,
                                          float duration);
// On the previous tweener's target, from its end to its end + to.
RectTweener tweenAnchoredPositionRelative(const RectTweener& previous, Engine::Vector2 to, Ease ease, float duration);
TweenerOf<Engine::Color, Engine::SpriteRenderer> tweenColor(Engine::Handle<Engine::SpriteRenderer> s, Engine::Color from,
                                                            Engine::Color to, Ease ease, float duration);
// Calls setValue with each value (the relative flag is ignored).
std::shared_ptr<TweenTimelineElement> tweenFloat(float from, float to, Ease ease, float duration,
                                                 std::function<void(float)> setValue);

// Relative: the box holds add(box value, value); absolute: the value.
template <class A>
std::shared_ptr<Tweener<A, std::shared_ptr<Fablet::core::reactive::Ref<A>>>> tweenValue(
    std::shared_ptr<Fablet::core::reactive::Ref<A>> reference, std::shared_ptr<const fun_tween::Tween<A>> tween,
    std::function<A(const A&, const A&)> add) {
  using Box = std::shared_ptr<Fablet::core::reactive::Ref<A>>;
  return a<A, Box>(std::move(tween), std::move(reference),
                   [add = std::move(add)](const A& value, const Box& box, bool isRelative) {
                     box->set_value(isRelative ? add(box->value(), value) : value);
                   });
}

}  // namespace Fablet::engine::Tween::fun_tween::TweenerStatic
