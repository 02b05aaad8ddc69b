#pragma once

namespace Engine {
class ComponentRegistry;
}

// Registers the page-popup controller, its background and the check box by name; once per World, by its host.
void RegisterPopupControllerComponents(Engine::ComponentRegistry& registry);
