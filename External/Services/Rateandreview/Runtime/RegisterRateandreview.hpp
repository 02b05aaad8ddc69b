#pragma once

namespace Engine {
class ComponentRegistry;
}

// Registers the store-review scheduler by name; once per World, by its host.
void RegisterRateandreviewComponents(Engine::ComponentRegistry& registry);
