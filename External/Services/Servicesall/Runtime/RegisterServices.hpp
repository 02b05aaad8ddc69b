#pragma once

namespace Engine {
class ComponentRegistry;
class World;
}

// Registers, once per World, every component the boot scene and the service templates use: the
// registry's own, the shell's, the ad system's and the app services'.
void RegisterServicesComponents(Engine::ComponentRegistry& registry);
// RegisterServicesComponents, and EngineAnalyticsDisabled's hook before the World's first scene loads.
void RegisterServices(Engine::World& world);
