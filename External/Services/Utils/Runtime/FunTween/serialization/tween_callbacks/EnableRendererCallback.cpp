/*
 * Writes the stored state to the renderer's enabled flag on each firing, whatever the flag was
 * before, and counts as valid while the renderer is alive.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/tween_callbacks/EnableRendererCallback.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks {

void EnableRendererCallback::invoke() { _renderer->set_enabled(_state); }
bool EnableRendererCallback::isValid() const { return _renderer.alive(); }
Engine::Handle<Engine::Object> EnableRendererCallback::getTarget() const { return _renderer; }

void EnableRendererCallback::VisitFields(Engine::FieldVisitor& v) {
  // Without the base call the direction setting would not be visited.
  CallbackBase::VisitFields(v);
  v("_renderer", _renderer);
  v("_state", _state);
}

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks
