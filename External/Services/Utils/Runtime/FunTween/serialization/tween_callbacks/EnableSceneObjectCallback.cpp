/*
 * Switches a scene object on or off when fired, and treats a dead handle as nothing to do, so a
 * timeline can run on after the object is destroyed.
 */
#include "External/Services/Utils/Runtime/FunTween/serialization/tween_callbacks/EnableSceneObjectCallback.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks {

EnableSceneObjectCallback::EnableSceneObjectCallback(Engine::Handle<Engine::GameObject> sceneObject, bool state)
    : _sceneObject(std::move(sceneObject)), _state(state) {}

void EnableSceneObjectCallback::invoke() {
  // The alive test must come first, since the second test goes through the handle. Comparing the
  // object's own flag skips a SetActive call that would change nothing.
  if (_sceneObject.alive() && _sceneObject->activeSelf() != _state) _sceneObject->SetActive(_state);
}
bool EnableSceneObjectCallback::isValid() const { return _sceneObject.alive(); }
Engine::Handle<Engine::Object> EnableSceneObjectCallback::getTarget() const { return _sceneObject; }

void EnableSceneObjectCallback::VisitFields(Engine::FieldVisitor& v) {
  CallbackBase::VisitFields(v);
  v("_sceneObject", _sceneObject);
  v("_state", _state);
}

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks
