#pragma once

namespace Engine {
class ComponentRegistry;
}

// Registers by name the kitchen's food machines and cooking props and the small props of the kitchen
// and fashion floors; called by RegisterGamePropsComponents.
void RegisterKitchenPropsComponents(Engine::ComponentRegistry& registry);
