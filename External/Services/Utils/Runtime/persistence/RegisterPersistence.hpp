#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillon::Services::Utils {

// Registers by name the scene components of the persistence library: the server request negotiator
// and the cached-picture image. The feed component is generic over its reply type; each feed of the
// shell registers its own subclass. Once per World, by its host.
void RegisterPersistenceComponents(Engine::ComponentRegistry& registry);

}  // namespace Quillon::Services::Utils
