#pragma once

namespace Engine {
class ComponentRegistry;
}

// Registers by name every scene component of the floors' props; once per World, by its host, after
// RegisterGameComponents.
void RegisterGamePropsComponents(Engine::ComponentRegistry& registry);
