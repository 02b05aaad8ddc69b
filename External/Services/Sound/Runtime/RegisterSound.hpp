#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Tamo::Services::Sound {

// Registers the sound service's components by name; once per World, by its host.
void RegisterSoundComponents(Engine::ComponentRegistry& registry);

}  // namespace Tamo::Services::Sound
