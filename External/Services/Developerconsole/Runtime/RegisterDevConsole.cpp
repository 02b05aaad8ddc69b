/*
 * Registers the popup component under its type name; this must happen before its template is
 * loaded by that name.
 */
#include "External/Services/Developerconsole/Runtime/RegisterDevConsole.hpp"

#include "External/Services/Developerconsole/Runtime/PopupMessage.hpp"
#include "engine/core/ComponentRegistry.hpp"

namespace Quillon::Services::DevConsole {

void RegisterDevConsoleComponents(Engine::ComponentRegistry& registry) {
  registry.Register<PopupMessage>("PopupMessage");
}

}  // namespace Quillon::Services::DevConsole
