#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillon::Services::Utils::Ui {

// Registers by name every scene component of the UI helpers: the layout components, the size
// unifier, the gradient graphic and the sample image, then the buttons (RegisterUiButtonComponents)
// and the lists and links with their stored kinds (RegisterListsAndLinks); once per World, by its host.
void RegisterUtilsUiComponents(Engine::ComponentRegistry& registry);

}  // namespace Quillon::Services::Utils::Ui
