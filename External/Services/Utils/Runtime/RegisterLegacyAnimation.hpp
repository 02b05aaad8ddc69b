#pragma once

namespace Engine {
class ComponentRegistry;
}

// Registers the legacy animation helpers by name ("OptiListAnimation", "OptiListAnimationTemplate",
// "OptiTwoStateAnimation", "OptiMomentFactorAnimation", "RandomAnimationTimeAndSpeed"), so scenes and
// templates can hold them; once per World, by its host.
void RegisterLegacyAnimationComponents(Engine::ComponentRegistry& registry);
