/*
 * Ties what a popup subscribes to during one showing to a tracker that hangs off the ASync host
 * object.
 */
#include "External/Services/Popups/Runtime/PopupManager.PopupWrapper.hpp"

#include "External/Services/Utils/Runtime/Functional/Async/ASync.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/SceneObjectDisposeTrackerExts.hpp"

namespace Quillon::Services::Popups::detail {

std::shared_ptr<Fablet::core::reactive::DisposableTracker> NewTrackerWhileVisible() {
  const Engine::Handle<Engine::Component> host(&Fablet::core::concurrent::ASync::behaviour());
  return Fablet::core::reactive::DisposableTracker::CreateSubTracker(
      Fablet::core::reactive::SceneObjectDisposeTrackerExts::AsDisposableTracker(host));
}

void TrackWhileSubscribed(Fablet::core::reactive::ITracker& tracker,
                          const std::shared_ptr<Fablet::core::reactive::ISubscription>& subscription) {
  // A future that is already complete runs its callback inside Subscribe, and that callback may
  // have disposed this tracker, so an ended subscription is not added.
  if (subscription->isSubscribed()) tracker.Track(subscription);
}

}  // namespace Quillon::Services::Popups::detail
