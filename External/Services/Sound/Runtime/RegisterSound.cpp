/*
 * Registers the sound components under their full names; SoundManager's string equals its
 * typeNamespace and typeName joined by a dot, and the two must stay equal.
 */
#include "External/Services/Sound/Runtime/RegisterSound.hpp"

#include "External/Services/Sound/Runtime/AudioController.hpp"
#include "External/Services/Sound/Runtime/SoundManager.hpp"
#include "engine/core/ComponentRegistry.hpp"

namespace Tamo::Services::Sound {

void RegisterSoundComponents(Engine::ComponentRegistry& registry) {
  registry.Register<SoundManager>("Tamo.Services.Sound.SoundManager");
  registry.Register<AudioController>("Tamo.Services.Sound.AudioController");
}

}  // namespace Tamo::Services::Sound
