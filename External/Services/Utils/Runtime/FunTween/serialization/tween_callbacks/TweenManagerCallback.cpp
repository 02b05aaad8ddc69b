/*
 * Forwards the configured action to another timeline player, choosing the call by whether the
 * application is playing.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/tween_callbacks/TweenManagerCallback.hpp"

#include "engine/core/Application.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks {

void TweenManagerCallback::invoke() {
  // The handle is dereferenced without a check here, so callers wanting to avoid the throw ask
  // isValid() first.
  if (Engine::Application::isPlaying())
    _manager->Run(_action);
  else
    _manager->RunEditMode(_action);
}
bool TweenManagerCallback::isValid() const { return _manager.alive(); }
Engine::Handle<Engine::Object> TweenManagerCallback::getTarget() const { return _manager; }

void TweenManagerCallback::VisitFields(Engine::FieldVisitor& v) {
  CallbackBase::VisitFields(v);
  v("_manager", _manager);
  v("_action", _action);
}

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks
