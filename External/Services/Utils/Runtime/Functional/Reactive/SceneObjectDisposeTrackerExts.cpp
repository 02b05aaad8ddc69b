/*
 * Finds or creates the tracker component of a scene object and returns its shared ITracker, which
 * may be kept longer than the component itself.
 */
#include "External/Services/Utils/Runtime/Functional/Reactive/SceneObjectDisposeTrackerExts.hpp"

#include "External/Services/Utils/Runtime/Functional/Reactive/SceneObjectDisposeTracker.hpp"

namespace Fablet::core::reactive::SceneObjectDisposeTrackerExts {

std::shared_ptr<ITracker> AsDisposableTracker(const Engine::Handle<Engine::GameObject>& go) {
  auto* tracker = go->GetComponent<SceneObjectDisposeTracker>();
  // The lookup comes first so that a second call finds the component added by the first.
  if (!tracker) tracker = go->AddComponent<SceneObjectDisposeTracker>();
  return tracker->asTracker();
}

std::shared_ptr<ITracker> AsDisposableTracker(const Engine::Handle<Engine::Component>& component) {
  return AsDisposableTracker(Engine::Handle<Engine::GameObject>(component->gameObject()));
}

}  // namespace Fablet::core::reactive::SceneObjectDisposeTrackerExts
