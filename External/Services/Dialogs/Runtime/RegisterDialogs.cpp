/*
 * Enters the two dialog components in the registry, each under a text equal to its class name.
 */
#include "External/Services/Dialogs/Runtime/RegisterDialogs.hpp"

#include "External/Services/Dialogs/Runtime/CleanDialog.hpp"
#include "External/Services/Dialogs/Runtime/ResetDialog.hpp"
#include "engine/core/ComponentRegistry.hpp"

void RegisterDialogsComponents(Engine::ComponentRegistry& registry) {
  registry.Register<ResetDialog>("ResetDialog");
  registry.Register<CleanDialog>("CleanDialog");
}
