#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillon::Services::DevConsole {

// Makes the console's components known by type name ("PopupMessage"), for its template.
void RegisterDevConsoleComponents(Engine::ComponentRegistry& registry);

}  // namespace Quillon::Services::DevConsole
