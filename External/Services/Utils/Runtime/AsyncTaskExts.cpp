/*
 * Builds vector tweens for transforms and movables from a getter, a setter, an end value and a
 * duration. The transform versions share TransformTween, while the movable one reads and writes
 * through its own pair of lambdas. Every tween leaves here with a target set, which ties its life
 * to the object it moves.
 */
#include "External/Services/Utils/Runtime/AsyncTaskExts.hpp"

#include "External/Services/Utils/Runtime/CoordinatesExts.hpp"
#include "packages/tweening/Tweens.hpp"

namespace AsyncTaskExts {

namespace {

using Vector3Tween = std::shared_ptr<Tweening::TweenerCore<Engine::Vector3>>;

// The lambdas dereference their object on each call, so the target matters: it is what gets the
// tween killed when that object is destroyed.
Vector3Tween Targeted(Vector3Tween tween, Engine::Handle<Engine::Object> target) {
  tween->SetTarget(std::move(target));
  return tween;
}

// A tween of one of the transform's vector properties, the transform its target.
Vector3Tween TransformTween(const Engine::Handle<Engine::Transform>& transform,
                            Engine::Vector3 (Engine::Transform::*get)() const,
                            void (Engine::Transform::*set)(Engine::Vector3), Engine::Vector3 end, float duration) {
  // The handle and the member pointers are captured by value, because the tween outlives this call
  // and the caller's reference may be gone by then.
  auto tween = Tweening::To([transform, get] { return ((*transform).*get)(); },
                            [transform, set](Engine::Vector3 v) { ((*transform).*set)(v); }, end, duration);
  return Targeted(tween, transform);
}

}  // namespace

Vector3Tween TweenLocalMove_tamo(const Engine::Handle<Engine::Transform>& transform, Engine::Vector3 end, float duration,
                                 bool snapping) {
  // Snapping is set here and not in TransformTween, since the scale tweens share that helper and
  // have no such option.
  auto tween = TransformTween(transform, &Engine::Transform::localPosition, &Engine::Transform::set_localPosition, end,
                              duration);
  tween->SetSnapping(snapping);
  return tween;
}

Vector3Tween TweenScale_tamo(const Engine::Handle<Engine::Transform>& transform, Engine::Vector3 end, float duration) {
  return TransformTween(transform, &Engine::Transform::localScale, &Engine::Transform::set_localScale, end, duration);
}

Vector3Tween TweenScale_tamo(const Engine::Handle<Engine::Transform>& transform, float end, float duration) {
  return TweenScale_tamo(transform, Engine::Vector3(end, end, end), duration);
}

Vector3Tween TweenMove_tamo(const Engine::Handle<Engine::Transform>& transform, Engine::Vector3 end, float duration,
                            bool snapping) {
  auto tween = TransformTween(transform, &Engine::Transform::position, &Engine::Transform::set_position, end, duration);
  tween->SetSnapping(snapping);
  return tween;
}

namespace detail {

Vector3Tween TweenMovableMove(const MovableAbstraction& movable, Engine::Vector3 end, float duration, bool snapping) {
  // Reading and writing take different routes: the position is read from the transform, but
  // written through the movable so that its own rules for moving apply. The lambdas hold copies of
  // the movable.
  auto tween = Tweening::To([movable] { return CoordinatesExts::WorldPosition(movable.unsafeGetTransform).toVector(); },
                            [movable](Engine::Vector3 v) { movable.SetPosition3D(v); }, end, duration);
  tween->SetSnapping(snapping);
  return Targeted(tween, movable);
}

}  // namespace detail

}  // namespace AsyncTaskExts
