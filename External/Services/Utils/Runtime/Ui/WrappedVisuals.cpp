/*
 * Scene-object and exception helpers that the UI templates call, so that the engine headers they
 * need are included here and not in the templates.
 */
#include "External/Services/Utils/Runtime/Ui/WrappedVisuals.hpp"

#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/console/Console.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/scenes/Instantiate.hpp"
#include "engine/ui/RectTransform.hpp"
#include "support/ExceptionRef.hpp"

namespace Quillon::Services::Utils::Ui::detail {

Engine::Handle<Engine::RectTransform> RectOf(const Engine::Component* component) {
  if (component == nullptr) return nullptr;
  // The cast gives null for a plain Transform, hence an empty handle.
  return dynamic_cast<Engine::RectTransform*>(component->transform());
}

Engine::Component* InstantiateCopy(const Engine::Handle<Engine::Component>& original, Engine::Transform* parent) {
  // Dereferencing the handle first makes a missing original throw before anything is copied.
  return Engine::Instantiate(&*original, parent);
}

void DestroySceneObjectOf(const Engine::Handle<Engine::RectTransform>& rt) {
  // Takes the whole scene object, not just its rect component.
  if (rt) Engine::Object::Destroy(rt->gameObject());
}

void WriteCurrentExceptionToConsole() { Engine::Console::Exception(Support::ExceptionRef::Current()); }

void LogCurrentException() { Log::Exception(Support::ExceptionRef::Current()); }

}  // namespace Quillon::Services::Utils::Ui::detail
