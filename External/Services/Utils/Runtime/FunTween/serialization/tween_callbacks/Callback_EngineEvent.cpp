/*
 * Creates the runtime callback that fires the stored event list when the play direction suits
 * _invokeOn, and describes the component as text.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/tween_callbacks/Callback_EngineEvent.hpp"

#include "engine/data/EventFields.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "support/Format.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks {

std::string Callback_EngineEvent::ToString() const {
  return Support::Format("EngineEvent({0} calls) on {1}", _onEvent.GetPersistentEventCount(), _invokeOn);
}

void Callback_EngineEvent::VisitFields(Engine::FieldVisitor& v) {
  v("_invokeOn", _invokeOn);
  v("_onEvent", _onEvent);
}

std::shared_ptr<TweenCallback> Callback_EngineEvent::createCallback() {
  // Captures a handle, not a bare pointer, because the runtime callback can outlive the component.
  // The direction and the event list are read at each firing, so later edits to them take effect
  // without a new callback.
  return TweenCallback::a([self = Engine::Handle<Callback_EngineEvent>(this)](const TweenCallback::Event& e) {
    if (shouldInvoke(self->_invokeOn, e.playingForwards)) self->_onEvent.Invoke();
  });
}

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks
