#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

// Safe destruction of engine objects.
namespace ComponentExts {

// Nothing for a missing or destroyed object; while the app plays, the engine's deferred destroy (the
// object goes at the end of the frame); outside play mode, immediate destruction.
void DestroySafe(const Engine::Handle<Engine::Object>& obj);
// Nothing for a missing component; else DestroySafe of its scene object.
void DestroySafeSceneObject(const Engine::Handle<Engine::Component>& component);

}  // namespace ComponentExts
