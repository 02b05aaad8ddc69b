/*
 * Writes the stored state to the component's enabled flag without comparing it with the current
 * value, and names that component as the target.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/tween_callbacks/EnableBehaviourCallback.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks {

void EnableBehaviourCallback::invoke() { _behaviour->set_enabled(_state); }
bool EnableBehaviourCallback::isValid() const { return _behaviour.alive(); }
Engine::Handle<Engine::Object> EnableBehaviourCallback::getTarget() const { return _behaviour; }

void EnableBehaviourCallback::VisitFields(Engine::FieldVisitor& v) {
  // Keeps the inherited direction setting among the visited fields, ahead of the two below.
  CallbackBase::VisitFields(v);
  v("_behaviour", _behaviour);
  v("_state", _state);
}

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks
