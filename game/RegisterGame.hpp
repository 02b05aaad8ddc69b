#pragma once

namespace Engine {
class ComponentRegistry;
}

// Registers by name every scene component of the game world: the game root and its managers, the
// floors, particles, music switch and the interactable object model; once per World, by its host.
void RegisterGameComponents(Engine::ComponentRegistry& registry);
