/*
 * Turns a floor number and a position into a scene object by way of the camera controller's floor
 * list.
 */
#include "game/FloorObject.hpp"

#include "engine/core/GameObject.hpp"
#include "game/CameraControll.hpp"
#include "game/Floor.hpp"

Engine::GameObject* FloorObjectOf(CameraControll* camera, int32_t floor, Engine::Vector3 position) {
  if (!camera || camera->m_FloorObjects.empty()) return nullptr;
  size_t index = static_cast<size_t>(camera->ResolveFloor(floor, position));
  // A negative index would wrap to a huge size_t, so this one comparison covers both ends.
  if (index >= camera->m_FloorObjects.size()) return nullptr;
  Floor* object = camera->m_FloorObjects[index].get();
  return object ? object->gameObject() : nullptr;
}
