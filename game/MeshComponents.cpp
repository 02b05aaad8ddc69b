/*
 * Fills two component handles through one template that tries the handle, then the object, then
 * adds a component, so repeated calls keep what is already set.
 */
#include "game/MeshComponents.hpp"

#include "engine/core/GameObject.hpp"

namespace {

template <class T>
void TakeOrAdd(Engine::GameObject& object, Engine::Handle<T>& handle) {
  if (handle) return;
  handle = object.GetComponent<T>();
  if (!handle) handle = object.AddComponent<T>();
}

}  // namespace

void CheckMeshComponents(Engine::GameObject& object, Engine::Handle<Engine::MeshFilter>& filter,
                         Engine::Handle<Engine::MeshRenderer>& renderer) {
  TakeOrAdd(object, renderer);
  TakeOrAdd(object, filter);
}
