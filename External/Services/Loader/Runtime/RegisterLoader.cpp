/*
 * Enters the loading overlay in the component registry under the name "Loader".
 */
#include "External/Services/Loader/Runtime/RegisterLoader.hpp"

#include "External/Services/Loader/Runtime/Loader.hpp"
#include "engine/core/ComponentRegistry.hpp"

void RegisterLoaderComponents(Engine::ComponentRegistry& registry) {
  registry.Register<Loader>("Loader");
}
