/*
 * Uses InteractableObject's down directly, then reparents by floor and position; when no floor
 * object is found, the parent stays.
 */
#include "game/props/FlagSnapper.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/FloorObject.hpp"

void FlagSnapper::ActionDown(Engine::Vector3 mousePosition) {
  InteractableObject::ActionDown(mousePosition);
  if (Engine::GameObject* floor = FloorObjectOf(m_CameraControll(), m_Floor(), transform()->position()))
    transform()->SetParent(floor->transform());
}
