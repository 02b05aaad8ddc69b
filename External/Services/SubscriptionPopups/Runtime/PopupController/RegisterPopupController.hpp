#pragma once

namespace Engine {
class ComponentRegistry;
}

// Registers the page-popup controller by name; once per World, by its host.
void RegisterPopupControllerComponents(Engine::ComponentRegistry& registry);
