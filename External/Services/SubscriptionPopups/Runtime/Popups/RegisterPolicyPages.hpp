#pragma once

namespace Engine {
class ComponentRegistry;
}

// Registers the policy pages and the FAQ's question box by name; once per World, by its host.
void RegisterPolicyPagesComponents(Engine::ComponentRegistry& registry);
