/*
 * Enters the fader component in the registry under the text "Fader".
 */
#include "External/Services/Fader/Runtime/RegisterFader.hpp"

#include "External/Services/Fader/Runtime/Fader.hpp"
#include "engine/core/ComponentRegistry.hpp"

void RegisterFaderComponents(Engine::ComponentRegistry& registry) {
  registry.Register<Fader>("Fader");
}
