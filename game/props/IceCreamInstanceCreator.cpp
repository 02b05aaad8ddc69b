/*
 * Empties the copy left by the base creation; Init must list the scoops first, and the count is
 * zeroed last because both removals loop up to it.
 */
#include "game/props/IceCreamInstanceCreator.hpp"

#include "engine/core/GameObject.hpp"
#include "game/props/IceCream.hpp"

void IceCreamInstanceCreator::CreateInstance() {
  Engine::GameObject* left = LeaveCopy();
  if (!left) return;
  if (auto* cone = left->GetComponent<IceCream>()) {
    cone->Init();
    cone->RemoveIceCream();
    cone->RemoveSift();
    cone->m_Count = 0;
  }
  left->set_name("stay");
}
