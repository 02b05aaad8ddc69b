#include "External/Services/Utils/Runtime/AsyncTaskExts.hpp"

#include "External/Services/Utils/Runtime/CoordinatesExts.hpp"
#include "packages/tweening/Tweens.hpp"

namespace AsyncTaskExts {

namespace {

using Vector3Tween = std::shared_ptr<Tweening::TweenerCore<Engine::Vector3>>;

Vector3Tween Targeted(Vector3Tween tween, Engine::Handle<Engine::Object> target) {
  tween->SetTarget(std::move(target));
  return tween;
}

}  // namespace

Vector3Tween TweenLocalMove_tamo(const Engine::Handle<Engine::Transform>& transform, Engine::Vector3 end, float duration,
                                 bool snapping) {
  auto tween = Tweening::To([transform] { return transform->localPosition(); },
                            [transform](Engine::Vector3 v) { transform->set_localPosition(v); }, end, duration);
  tween->SetSnapping(snapping);
  return Targeted(tween, transform);
}

Vector3Tween TweenScale_tamo(const Engine::Handle<Engine::Transform>& transform, Engine::Vector3 end, float duration) {
  auto tween = Tweening::To([transform] { return transform->localScale(); },
                            [transform](Engine::Vector3 v) { transform->set_localScale(v); }, end, duration);
  return Targeted(tween, transform);
}

Vector3Tween TweenScale_tamo(const Engine::Handle<Engine::Transform>& transform, float end, float duration) {
  return TweenScale_tamo(transform, Engine::Vector3(end, end, end), duration);
}

Vector3Tween TweenMove_tamo(const Engine::Handle<Engine::Transform>& transform, Engine::Vector3 end, float duration,
                            bool snapping) {
  auto tween = Tweening::To([transform] { return transform->position(); },
                            [transform](Engine::Vector3 v) { transform->set_position(v); }, end, duration);
  tween->SetSnapping(snapping);
  return Targeted(tween, transform);
}

namespace detail {

Vector3Tween TweenMovableMove(const MovableAbstraction& movable, Engine::Vector3 end, float duration, bool snapping) {
  auto tween = Tweening::To([movable] { return CoordinatesExts::WorldPosition(movable.unsafeGetTransform).toVector(); },
                            [movable](Engine::Vector3 v) { movable.SetPosition3D(v); }, end, duration);
  tween->SetSnapping(snapping);
  return Targeted(tween, movable);
}

}  // namespace detail

}  // namespace AsyncTaskExts
