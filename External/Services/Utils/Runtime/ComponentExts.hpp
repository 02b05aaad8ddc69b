#pragma once
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

// Optional component lookup and safe destruction of engine objects.
namespace ComponentExts {

// Nothing for a missing or destroyed object; while the app plays, the engine's deferred destroy (the
// object goes at the end of the frame); outside play mode, immediate destruction.
void DestroySafe(const Engine::Handle<Engine::Object>& obj);
// Nothing for a missing component; else DestroySafe of its scene object.
void DestroySafeSceneObject(const Engine::Handle<Engine::Component>& component);

// The first component of kind Result on c's object, or none; c itself must be live.
template <class Result>
Quillon::Services::Functional::Option<Result*> TryGetComponentOpt(const Engine::Handle<Engine::Component>& c) {
  if (Result* found = c->GetComponent<Result>()) return Quillon::Services::Functional::Option<Result*>::Some(found);
  return Quillon::Services::Functional::None::_;
}

}  // namespace ComponentExts
