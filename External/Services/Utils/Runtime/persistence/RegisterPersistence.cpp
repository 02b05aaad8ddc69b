/*
 * Binds two component classes to lookup names in the registry passed in. The names differ in form,
 * one carrying its namespace and the other bare, and must match the text used for lookup exactly.
 */
#include "External/Services/Utils/Runtime/persistence/RegisterPersistence.hpp"

#include "External/Services/Utils/Runtime/persistence/AsyncImage.hpp"
#include "External/Services/Utils/Runtime/persistence/UniversalServerNegotiator.hpp"
#include "engine/core/ComponentRegistry.hpp"

namespace Quillon::Services::Utils {

void RegisterPersistenceComponents(Engine::ComponentRegistry& registry) {
  registry.Register<UniversalServerNegotiator>("Quillon.Services.Utils.UniversalServerNegotiator");
  registry.Register<AsyncImage>("AsyncImage");
}

}  // namespace Quillon::Services::Utils
