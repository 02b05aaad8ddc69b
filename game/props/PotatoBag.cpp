/*
 * Chooses the landing sound by the ground's tag; without a ground the base sound plays.
 */
#include "game/props/PotatoBag.hpp"

#include "engine/core/GameObject.hpp"
#include "game/GameEffects.hpp"

void PotatoBag::DropSound() {
  Engine::GameObject* ground = GetGroundObject();
  if (ground && ground->CompareTag("Oil"))
    PlayGameSound(SoundType::WaterSound);
  else
    GravityObject::DropSound();
}
