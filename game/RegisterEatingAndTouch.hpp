#pragma once

namespace Engine {
class ComponentRegistry;
}

// Registers the mouths, the liquid containers and the designers' small touch and trigger components.
void RegisterEatingAndTouchComponents(Engine::ComponentRegistry& registry);
