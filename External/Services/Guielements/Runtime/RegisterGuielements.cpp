#include "External/Services/Guielements/Runtime/RegisterGuielements.hpp"

#include "External/Services/Guielements/Runtime/GuiElementsManager.hpp"
#include "engine/core/ComponentRegistry.hpp"

void RegisterGuielementsComponents(Engine::ComponentRegistry& registry) {
  registry.Register<GuiElementsManager>("GuiElementsManager");
}
