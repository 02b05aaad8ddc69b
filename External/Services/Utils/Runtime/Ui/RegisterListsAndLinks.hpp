#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillon::Services::Utils::Ui {

// Registers by name, for scene and template data, the dynamic layout with its stored placement
// logics, the rich-text link components and the first-start-screen effect with its assets; once per
// World, by its host.
void RegisterListsAndLinks(Engine::ComponentRegistry& registry);

}  // namespace Quillon::Services::Utils::Ui
