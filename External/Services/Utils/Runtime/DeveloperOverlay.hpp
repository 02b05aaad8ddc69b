#pragma once
#include <string>

#include "engine/animation/GuiStyle.hpp"
#include "engine/context/PerEngine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"

// What the developer overlays share: their text style and their one instance per engine context.
namespace Quillon::Services::Utils::DeveloperOverlay {

// Opaque blue text at a thirtieth of the screen height (whole pixels), read at the call.
Engine::GuiStyle Style();

// The live overlay held in instance, else a new one on an object of that name that survives scene loads.
template <class T>
T* Instantiate(Engine::PerEngine<Engine::Handle<T>>& instance, std::string objectName) {
  if (!*instance) {
    Engine::GameObject* object = Engine::GameObject::Create(std::move(objectName));
    *instance = object->AddComponent<T>();
    Engine::Object::DontDestroyOnLoad(object);
  }
  return instance->get();
}

}  // namespace Quillon::Services::Utils::DeveloperOverlay
