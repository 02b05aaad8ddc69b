#pragma once

namespace Engine {
class ComponentRegistry;
}

// Registers by name every scene component of the utility library: the adaptive tween runner, the
// procedural and colour polygon meshes with their rounder, zones, the small transform components,
// the scroll and grid helpers, the note and marker components, the application forwarders and the
// legacy animation helpers (RegisterLegacyAnimationComponents); once per World, by its host.
void RegisterUtilsComponents(Engine::ComponentRegistry& registry);
