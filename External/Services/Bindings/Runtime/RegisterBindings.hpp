#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillon::Services::Bindings {

// Registers by name the scene components of the service bindings (the bottom promo banner); once per
// World, by its host.
void RegisterBindingsComponents(Engine::ComponentRegistry& registry);

}  // namespace Quillon::Services::Bindings
