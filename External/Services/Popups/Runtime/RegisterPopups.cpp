/*
 * Ties the text name of the popup manager to its class in the given component registry.
 */
#include "External/Services/Popups/Runtime/RegisterPopups.hpp"

#include "External/Services/Popups/Runtime/PopupManager.hpp"
#include "engine/core/ComponentRegistry.hpp"

void RegisterPopupsComponents(Engine::ComponentRegistry& registry) {
  registry.Register<Quillon::Services::Popups::PopupManager>("Quillon.Services.Popups.PopupManager");
}
