#pragma once

namespace Engine {
class ComponentRegistry;
}

// Registers by name every scene component of the game world: the game root and its managers, the
// floors, particles, music switch, the interactable object model and the game's tween components;
// once per World, by its host.
void RegisterGameComponents(Engine::ComponentRegistry& registry);
