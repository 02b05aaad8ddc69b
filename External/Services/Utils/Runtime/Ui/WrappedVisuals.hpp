#pragma once
#include "engine/core/Handle.hpp"
#include "engine/maths/Vector2.hpp"

namespace Engine {
class Component;
class RectTransform;
class Transform;
}  // namespace Engine

// Addition: what the UI list helpers (the dynamic layout's entry kinds, the pooled items controller)
// do with their components, kept out of their templates.
namespace Quillon::Services::Utils::Ui::detail {

// The component's UI rect; empty for a missing component or one without a rect.
Engine::Handle<Engine::RectTransform> RectOf(const Engine::Component* component);
// A copy of the component's scene object under parent (at the root without one); the copy's
// component. A missing original throws MissingReferenceError.
Engine::Component* InstantiateCopy(const Engine::Handle<Engine::Component>& original, Engine::Transform* parent);
// Destroys the rect's scene object when the rect is a live object.
void DestroySceneObjectOf(const Engine::Handle<Engine::RectTransform>& rt);
// Writes the exception being handled to the engine console (inside a catch block only).
void WriteCurrentExceptionToConsole();
// Logs the exception being handled through Log (inside a catch block only).
void LogCurrentException();

}  // namespace Quillon::Services::Utils::Ui::detail
