#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Fablet::engine::Tween::fun_tween::serialization {

// Registers the stored timeline components by name and the stored elements, callbacks and complex
// eases by their stored type names; once per World, by its host.
void RegisterFunTweenSerialization(Engine::ComponentRegistry& registry);

}  // namespace Fablet::engine::Tween::fun_tween::serialization
