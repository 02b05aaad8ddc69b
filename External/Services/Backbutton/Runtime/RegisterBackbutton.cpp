/*
 * Registers the exit dialog and the back-key stack; each name equals the class's typeName, and
 * both have an empty namespace.
 */
#include "External/Services/Backbutton/Runtime/RegisterBackbutton.hpp"

#include "External/Services/Backbutton/Runtime/BackWindow.hpp"
#include "External/Services/Backbutton/Runtime/BackManager.hpp"
#include "engine/core/ComponentRegistry.hpp"

void RegisterBackbuttonComponents(Engine::ComponentRegistry& registry) {
  registry.Register<BackWindow>("BackWindow");
  registry.Register<BackManager>("BackManager");
}
