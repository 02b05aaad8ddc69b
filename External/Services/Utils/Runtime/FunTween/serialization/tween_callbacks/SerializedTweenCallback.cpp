/*
 * Creates the callback lazily through the subclass and decides whether a playback direction
 * matches a setting.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/tween_callbacks/SerializedTweenCallback.hpp"

#include "support/Exceptions.hpp"
#include "support/Format.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks {

const std::shared_ptr<TweenCallback>& SerializedTweenCallback::callback() {
  // The same object is handed out until invalidate() resets it; the next call then builds a fresh
  // one.
  if (!_callback) _callback = createCallback();
  return _callback;
}

bool SerializedTweenCallback::shouldInvoke(InvokeOn on, bool playingForwards) {
  switch (on) {
    case InvokeOn::Both: return true;
    case InvokeOn::Forward: return playingForwards;
    case InvokeOn::Backward: return !playingForwards;
  }
  // Reached only by a value outside the three enumerators, such as a stored 3.
  throw Support::Exception(Support::Format("Unknown value for {0}: {1}", "InvokeOn", on));
}

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks
