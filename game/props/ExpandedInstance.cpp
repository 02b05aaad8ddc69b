/*
 * The base creates the instance first, then this object's direct children are switched on; deeper
 * descendants keep their own active flags.
 */
#include "game/props/ExpandedInstance.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"

void ExpandedInstance::ActionDown(Engine::Vector3 mousePosition) { ObjectInstanceCreator::ActionDown(mousePosition); }

void ExpandedInstance::CreateInstance() {
  ObjectInstanceCreator::CreateInstance();
  Engine::Transform* taken = transform();
  for (int32_t i = 0; i < taken->childCount(); ++i) taken->GetChild(i)->gameObject()->SetActive(true);
}
