/*
 * Runs the base mount first, then adds a sound and a particle, which a null mount or a mount
 * without the expression skips.
 */
#include "game/HatTrigger.hpp"

#include "engine/core/Transform.hpp"
#include "game/GameEffects.hpp"
#include "game/MountRefactor.hpp"

void HatTrigger::MountObject(MountRefactor* mount, bool playExpression) {
  CharacterTrigger::MountObject(mount, playExpression);
  if (!mount || !playExpression) return;
  PlayGameSound(SoundType::WearClothes);
  ShowGameParticle(ParticleType::ClothesWear, mount->transform()->position() + Engine::Vector3(0, 0, -0.2f),
                   kParticleSeconds);
}
