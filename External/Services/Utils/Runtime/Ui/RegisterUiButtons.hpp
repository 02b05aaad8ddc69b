#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillon::Services::Utils::Ui {

// Registers UIButton and its text and image companions by name, and the action kinds its stored
// click actions may hold (RegisterActionKinds); once per World, by its host.
void RegisterUiButtonComponents(Engine::ComponentRegistry& registry);

}  // namespace Quillon::Services::Utils::Ui
