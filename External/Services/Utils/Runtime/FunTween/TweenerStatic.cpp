/*
 * Builds tweeners that join two end values, an ease and a duration to a mutator writing into one
 * transform, UI element, sprite or callback. Shorter overloads work out a missing end from the
 * target's present value or a previous tweener's end, then pass on to the full form. Nothing is
 * written to a target here; that happens once a timeline moves the tweener. Relative in a name
 * does not imply a relative tween: only the position factory starting from the zero vector sets
 * that flag itself, while the others compute absolute ends.
 */
#include "External/Services/Utils/Runtime/FunTween/TweenerStatic.hpp"

#include "External/Services/Utils/Runtime/FunTween/TweenOps.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Shadow.hpp"

namespace Fablet::engine::Tween::fun_tween::TweenerStatic {

using Engine::Handle;
using Engine::Transform;
using Engine::Vector3;
namespace M = EngineTweenMutators;

namespace {

// A is deduced from the end values, because a nested type such as Ops takes no part in deduction.
// The caller must therefore pass the operations that match that value type.
template <class A, class T>
TweenerOf<A, T> Make(const typename fun_tween::Tween<A>::Ops& ops, Handle<T> t, A from, A to, Ease ease, float duration,
                     bool relative, M::Mutator<A, T> mutator) {
  return a<A, Handle<T>>(TweenOps::tween(ops, std::move(from), std::move(to), relative, std::move(ease), duration),
                         std::move(t), std::move(mutator));
}

}  // namespace

// The flag is stored in the tween, and the tweener hands it back to the mutator on each write, so
// a mutator used with true must know how to add a difference.
TransformTweener tweenTransformVector(Handle<Transform> t, Vector3 start, Vector3 to, Ease ease, float duration,
                                      M::Mutator<Vector3, Transform> mutator, bool relative) {
  return Make(TweenOps::vector3, std::move(t), start, to, std::move(ease), duration, relative, std::move(mutator));
}

TransformTweener tweenPosition(Handle<Transform> t, Vector3 start, Vector3 to, Ease ease, float duration,
                               bool relative) {
  return tweenTransformVector(std::move(t), start, to, std::move(ease), duration, M::position, relative);
}

TransformTweener tweenPosition(Handle<Transform> t, Vector3 to, Ease ease, float duration) {
  // Read before the call, since arguments are evaluated in no fixed order and t may already have
  // been moved from.
  const Vector3 current = t->position();
  return tweenPosition(std::move(t), current, to, std::move(ease), duration, false);
}

TransformTweener tweenPositionRelative(Handle<Transform> t, Vector3 to, Ease ease, float duration) {
  // Each move passes the mutator only the difference between two times. With a linear ease, a
  // duration of 2 and an x of 10, moving from 0.5 to 1 adds 5 − 2.5 = 2.5. Other changes to the
  // position meanwhile are kept.
  return tweenPosition(std::move(t), Vector3::zero, to, std::move(ease), duration, true);
}

// Builds an absolute tween, so a previous end of 3 and an offset of 2 give 3 to 5. The previous
// tweener must be non-null and absolute too, as a relative one's end is an offset, not a position.
TransformTweener tweenPositionRelative(const TransformTweener& previous, Vector3 to, Ease ease, float duration) {
  const Vector3 end = previous->tween().end();
  return tweenPosition(previous->t(), end, end + to, std::move(ease), duration, false);
}

TransformTweener tweenLocalPosition(Handle<Transform> t, Vector3 start, Vector3 to, Ease ease, float duration) {
  return tweenTransformVector(std::move(t), start, to, std::move(ease), duration, M::localPosition, false);
}

// The target stays where it is until the first move, which makes it jump to the start value. If
// another tween is moving it during this call, the end is that passing position.
TransformTweener tweenLocalPositionFrom(Handle<Transform> t, Vector3 from, Ease ease, float duration) {
  const Vector3 current = t->localPosition();
  return tweenLocalPosition(std::move(t), from, current, std::move(ease), duration);
}

TransformTweener tweenScale(Handle<Transform> t, Vector3 from, Vector3 to, Ease ease, float duration) {
  return tweenTransformVector(std::move(t), from, to, std::move(ease), duration, M::localScale, false);
}

TransformTweener tweenScaleFrom(Handle<Transform> t, Vector3 from, Ease ease, float duration) {
  const Vector3 current = t->localScale();
  return tweenScale(std::move(t), from, current, std::move(ease), duration);
}

// The end is a scale, not an offset: from a current 2, a value of 3 ends at 3, not 5.
TransformTweener tweenScaleRelative(Handle<Transform> t, Vector3 to, Ease ease, float duration) {
  const Vector3 current = t->localScale();
  return tweenScale(std::move(t), current, to, std::move(ease), duration);
}

// A scale of 2 with multiplier 1.5 runs from 2 to 3. Two calls made before either plays read the
// same scale, so they do not compound.
TransformTweener tweenScaleMultiply(Handle<Transform> t, float multiplier, Ease ease, float duration) {
  const Vector3 current = t->localScale();
  return tweenScale(std::move(t), current, current * multiplier, std::move(ease), duration);
}

// Angles use the same vector operations as positions, with no wrap at 360: from 350 to 10 a linear
// tween passes 180 halfway.
TransformTweener tweenLocalRotation(Handle<Transform> t, Vector3 from, Vector3 to, Ease ease, float duration) {
  return tweenTransformVector(std::move(t), from, to, std::move(ease), duration, M::localEulerAngles, false);
}

TweenerOf<Engine::Color, Engine::Graphic> tweenColor(Handle<Engine::Graphic> g, Engine::Color from, Engine::Color to,
                                                     Ease ease, float duration) {
  return Make(TweenOps::color, std::move(g), from, to, std::move(ease), duration, false, M::graphicColor);
}

// As a float tween, this can offer a runner the hot form, which a whole colour tween cannot.
TweenerOf<float, Engine::Graphic> tweenColorAlpha(Handle<Engine::Graphic> g, float from, float to, Ease ease,
                                                  float duration) {
  return Make(TweenOps::float_, std::move(g), from, to, std::move(ease), duration, false, M::graphicColorAlpha);
}

TweenerOf<Engine::Color, Engine::Shadow> tweenColor(Handle<Engine::Shadow> s, Engine::Color from, Engine::Color to,
                                                    Ease ease, float duration) {
  return Make(TweenOps::color, std::move(s), from, to, std::move(ease), duration, false, M::shadowEffectColor);
}

TweenerOf<float, Engine::Image> tweenFillAmount(Handle<Engine::Image> i, float from, float to, Ease ease,
                                                float duration) {
  return Make(TweenOps::float_, std::move(i), from, to, std::move(ease), duration, false, M::imageFillAmount);
}

RectTweener tweenRectLayoutVector(Handle<Engine::RectTransform> t, Engine::Vector2 start, Engine::Vector2 to, Ease ease,
                                  float duration, M::Mutator<Engine::Vector2, Engine::RectTransform> mutator) {
  return Make(TweenOps::vector2, std::move(t), start, to, std::move(ease), duration, false, std::move(mutator));
}

RectTweener tweenAnchoredPosition(Handle<Engine::RectTransform> t, Engine::Vector2 start, Engine::Vector2 to, Ease ease,
                                  float duration) {
  return tweenRectLayoutVector(std::move(t), start, to, std::move(ease), duration, M::anchoredPosition);
}

RectTweener tweenAnchoredPosition(Handle<Engine::RectTransform> t, Engine::Vector2 to, Ease ease, float duration) {
  const Engine::Vector2 current = t->anchoredPosition();
  return tweenAnchoredPosition(std::move(t), current, to, std::move(ease), duration);
}

// Unlike its transform counterpart, this fixes both ends now: at 100 with an offset of 50 it runs
// from 100 to 150, and each move overwrites other changes to the position.
RectTweener tweenAnchoredPositionRelative(Handle<Engine::RectTransform> t, Engine::Vector2 to, Ease ease,
                                          float duration) {
  const Engine::Vector2 current = t->anchoredPosition();
  return tweenAnchoredPosition(std::move(t), current, current + to, std::move(ease), duration);
}

RectTweener tweenAnchoredPositionRelative(const RectTweener& previous, Engine::Vector2 to, Ease ease, float duration) {
  // Uses the planned end, not the present position, so a chain can be built before any of it has
  // played.
  const Engine::Vector2 end = previous->tween().end();
  return tweenAnchoredPosition(previous->t(), end, end + to, std::move(ease), duration);
}

TweenerOf<Engine::Color, Engine::SpriteRenderer> tweenColor(Handle<Engine::SpriteRenderer> s, Engine::Color from,
                                                            Engine::Color to, Ease ease, float duration) {
  return Make(TweenOps::color, std::move(s), from, to, std::move(ease), duration, false, M::spriteViewColor);
}

// The tweener owns the callback, so whatever it refers to must last until the final move. Rewinds
// call it too, because the tween is absolute. An empty function throws at the first move, not
// here.
std::shared_ptr<TweenTimelineElement> tweenFloat(float from, float to, Ease ease, float duration,
                                                 std::function<void(float)> setValue) {
  using Unit = Quillon::Services::Functional::Unit;
  // Unit fills the target slot, as the callback already knows where to write. A capturing lambda
  // is not a plain function, so the hot form goes through the callables.
  return a<float, Unit>(TweenOps::tween(TweenOps::float_, from, to, false, std::move(ease), duration), Unit::_,
                        [setValue = std::move(setValue)](const float& value, const Unit&, bool) { setValue(value); });
}

}  // namespace Fablet::engine::Tween::fun_tween::TweenerStatic
