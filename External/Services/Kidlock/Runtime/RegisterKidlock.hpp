#pragma once

namespace Engine {
class ComponentRegistry;
}

// Registers the parental gate by name; once per World, by its host.
void RegisterKidlockComponents(Engine::ComponentRegistry& registry);
