/*
 * Decides whether a time change reported to a stored callback leads to invoke(): the reset filter
 * comes first, then the direction is compared with _invokeOn.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/tween_callbacks/CallbackBase.hpp"

#include "support/Exceptions.hpp"
#include "support/ToText.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks {

std::shared_ptr<TweenTimelineElement> CallbackBase::toTimelineElement() {
  // shared_from_this throws std::bad_weak_ptr when no shared_ptr owns the callback.
  return std::static_pointer_cast<TweenTimelineElement>(shared_from_this());
}

void CallbackBase::setRelativeTimePassed(float, float, bool playingForwards, bool, bool, bool isReset) {
  // A reset that gets past this line still obeys the direction: with Forward, a reset played
  // backwards does nothing.
  if (isReset && !shouldInvokeOnReset()) return;
  switch (_invokeOn) {
    case InvokeOn::Forward:
      if (playingForwards) invoke();
      return;
    case InvokeOn::Backward:
      if (!playingForwards) invoke();
      return;
    case InvokeOn::Both: invoke(); return;
  }
  throw Support::ExhaustiveMatchException(Support::Text(_invokeOn));
}

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks
