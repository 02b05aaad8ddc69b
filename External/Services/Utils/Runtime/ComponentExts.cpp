/*
 * Destroys engine objects with the call that suits the current mode and skips absent ones.
 */
#include "External/Services/Utils/Runtime/ComponentExts.hpp"

#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"

namespace ComponentExts {

void DestroySafe(const Engine::Handle<Engine::Object>& obj) {
  if (!obj) return;
  if (Engine::Application::isPlaying())
    Engine::Object::Destroy(obj.get());
  else
    Engine::Object::DestroyImmediate(obj.get());
}

void DestroySafeSceneObject(const Engine::Handle<Engine::Component>& component) {
  if (!component) return;
  // The whole scene object goes, so the component's siblings on it are destroyed too.
  DestroySafe(Engine::Handle<Engine::Object>(component->gameObject()));
}

}  // namespace ComponentExts
