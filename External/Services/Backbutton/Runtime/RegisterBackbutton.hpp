#pragma once

namespace Engine {
class ComponentRegistry;
}

// Registers the components of this folder by name; once per World, by its host.
void RegisterBackbuttonComponents(Engine::ComponentRegistry& registry);
