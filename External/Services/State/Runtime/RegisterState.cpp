/*
 * Makes StateManager available to the component registry under the name "StateManager".
 */
#include "External/Services/State/Runtime/RegisterState.hpp"

#include "External/Services/State/Runtime/StateManager.hpp"
#include "engine/core/ComponentRegistry.hpp"

void RegisterStateComponents(Engine::ComponentRegistry& registry) {
  registry.Register<StateManager>("StateManager");
}
