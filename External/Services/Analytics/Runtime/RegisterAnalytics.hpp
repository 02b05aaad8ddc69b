#pragma once

namespace Engine {
class ComponentRegistry;
}

// Registers the analytics and remote-configuration components by name, the facade's zone reporter
// included; once per World, by its host.
void RegisterAnalyticsComponents(Engine::ComponentRegistry& registry);
