/*
 * Builds tweens and adds them to the current context's runner, so what a caller gets back is
 * already scheduled. The To overloads share one template, while LocalRotate makes its own tween
 * type. Runner and caller share ownership, so the caller may drop the result.
 */
#include "packages/tweening/Tweens.hpp"

#include <utility>

#include "packages/tweening/LocalRotateTween.hpp"
#include "packages/tweening/TweenRunner.hpp"

namespace Tweening {

namespace {

// T cannot be deduced from a lambda, so the public overloads take concrete std::function types and
// pass those on.
template <class T>
std::shared_ptr<TweenerCore<T>> Run(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
  auto tween = std::make_shared<TweenerCore<T>>(std::move(getter), std::move(setter), end, duration);
  TweenRunner::Current().Add(tween);
  return tween;
}

}  // namespace

std::shared_ptr<TweenerCore<float>> To(std::function<float()> getter, std::function<void(float)> setter, float end,
                                       float duration) {
  return Run(std::move(getter), std::move(setter), end, duration);
}

std::shared_ptr<TweenerCore<Engine::Vector2>> To(std::function<Engine::Vector2()> getter,
                                                 std::function<void(Engine::Vector2)> setter, Engine::Vector2 end,
                                                 float duration) {
  return Run(std::move(getter), std::move(setter), end, duration);
}

std::shared_ptr<TweenerCore<Engine::Vector3>> To(std::function<Engine::Vector3()> getter,
                                                 std::function<void(Engine::Vector3)> setter, Engine::Vector3 end,
                                                 float duration) {
  return Run(std::move(getter), std::move(setter), end, duration);
}

std::shared_ptr<Tween> LocalRotate(Engine::Transform& transform, Engine::Vector3 endValue, float duration,
                                   RotateMode /*mode: Fast is the only one*/) {
  // The angles become one orientation before the tween starts, so whole turns are lost: 370
  // degrees about an axis ends where 10 does.
  auto tween = std::make_shared<LocalRotateTween>(transform, Engine::Quaternion::Euler(endValue), duration);
  TweenRunner::Current().Add(tween);
  return tween;
}

}  // namespace Tweening
