/*
 * Turns each move the timeline hands over into one callback call that carries nothing but the
 * direction.
 */
#include "External/Services/Utils/Runtime/FunTween/TweenCallback.hpp"

namespace Fablet::engine::Tween::fun_tween {

std::shared_ptr<TweenCallback> TweenCallback::a(Callback callback) {
  return std::make_shared<TweenCallback>(std::move(callback));
}

std::shared_ptr<TweenCallback> TweenCallback::forwards(std::function<void()> action) {
  // Backward events still reach this wrapper, which drops them.
  return a([action = std::move(action)](const Event& event) {
    if (event.playingForwards) action();
  });
}

void TweenCallback::setRelativeTimePassed(float, float, bool playingForwards, bool, bool, bool) {
  callback_(Event{playingForwards});
}

// Clears the caller's pointer as well, so no stale applier survives the false result.
bool TweenCallback::asApplyStateAt(IApplyStateAt*& applier) {
  applier = nullptr;
  return false;
}

}  // namespace Fablet::engine::Tween::fun_tween
