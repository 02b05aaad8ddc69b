#pragma once

namespace Engine {

class ComponentRegistry;

// Registers the UI components by name, so that scenes and AddComponent("Image") find them.
void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace Engine
