#pragma once

namespace Engine {
class ComponentRegistry;
}

// Registers TweenPosition, TweenScale, TweenRotation and TweenTransform by name, so that scenes and
// templates find them.
void RegisterPropertyTweenComponents(Engine::ComponentRegistry& registry);
