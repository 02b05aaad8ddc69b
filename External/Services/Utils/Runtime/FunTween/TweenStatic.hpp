/*
 * Passes callbacks and lerp/diff pairs on by move, so closures are not copied again here.
 */
#pragma once
#include <memory>

#include "External/Services/Utils/Runtime/FunTween/Tween.hpp"
#include "External/Services/Utils/Runtime/FunTween/TweenCallback.hpp"

// Factories for code that builds tweens by hand.
namespace Fablet::engine::Tween::fun_tween::TweenStatic {

inline std::shared_ptr<TweenCallback> callback(TweenCallback::Callback callback) {
  return TweenCallback::a(std::move(callback));
}

// A cannot be deduced from the nested Lerp and Diff types, so callers name it, as in ops<float>.
template <class A>
typename fun_tween::Tween<A>::Ops ops(typename fun_tween::Tween<A>::Lerp lerp, typename fun_tween::Tween<A>::Diff diff) {
  return {std::move(lerp), std::move(diff)};
}

}  // namespace Fablet::engine::Tween::fun_tween::TweenStatic
