#pragma once
#include <memory>

#include "External/Services/Utils/Runtime/Functional/Reactive/ITracker.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"

// A scene object's tracker, for components that track their subscriptions on their object.
namespace Fablet::core::reactive::SceneObjectDisposeTrackerExts {

// The object's SceneObjectDisposeTracker, added when it has none; the same tracker on every call.
// A null or destroyed object throws MissingReferenceError.
std::shared_ptr<ITracker> AsDisposableTracker(const Engine::Handle<Engine::GameObject>& go);
// The same for the component's object.
std::shared_ptr<ITracker> AsDisposableTracker(const Engine::Handle<Engine::Component>& component);

}  // namespace Fablet::core::reactive::SceneObjectDisposeTrackerExts
