#pragma once

namespace Engine {
class ComponentRegistry;
}

// Registers the designers' tools for ground meshes, outlines and point icons.
void RegisterAuthoringToolsComponents(Engine::ComponentRegistry& registry);
