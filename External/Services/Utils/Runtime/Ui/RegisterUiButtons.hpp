#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillon::Services::Utils::Ui {

// Registers UIButton and its text and image companions by name; once per World, by its host.
void RegisterUiButtonComponents(Engine::ComponentRegistry& registry);

}  // namespace Quillon::Services::Utils::Ui
