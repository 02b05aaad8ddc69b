/*
 * Guards one lifetime by forwarding to an inner DisposableTracker for as long as the pointer to it
 * is set. The inner tracker could be filled again after its own Dispose, so clearing the pointer
 * is what makes the end final. From then on the calls that change the tracker are logged, while
 * the queries answer as if it were empty.
 */
#include "External/Services/Utils/Runtime/Functional/Reactive/DisposableOneUseTracker.hpp"

#include <utility>

#include "External/Services/Utils/Runtime/Log.hpp"
#include "support/Exceptions.hpp"
#include "support/Format.hpp"
#include "support/TypeName.hpp"

namespace Fablet::core::reactive {

DisposableOneUseTracker::DisposableOneUseTracker(data::CallerData caller) : tracker(DisposableTracker::New(caller)) {}

void DisposableOneUseTracker::Track(std::shared_ptr<Support::IDisposable> disposable) {
  // Checked before the state, so a null item throws even after disposal.
  if (!disposable) throw Support::ArgumentNullException("disposable");
  if (tracker) {
    tracker->Track(std::move(disposable));
    return;
  }
  Log::Error(Support::Format("Trying to track {0} in {1} which has already been disposed, this is an error!",
                             disposable, *this));
  disposable->Dispose();
}

void DisposableOneUseTracker::Untrack(const std::shared_ptr<Support::IDisposable>& a) {
  if (tracker) {
    tracker->Untrack(a);
    return;
  }
  Log::Error(Support::Format("Trying to untrack {0} in {1} which has already been disposed, this is an error!", a,
                             *this));
}

void DisposableOneUseTracker::Dispose() {
  if (!tracker) return;
  // Dropped only after the pass, so that items tracked by the pass reach the inner tracker's own check.
  auto inner = tracker;
  // A nested Dispose made by an item is logged by the inner tracker and clears the field; the
  // local reference keeps the inner tracker alive until this pass ends.
  inner->Dispose();
  tracker = nullptr;
}

int32_t DisposableOneUseTracker::trackedCount() const { return tracker ? tracker->trackedCount() : 0; }

Support::Seq<TrackedDisposable> DisposableOneUseTracker::trackedDisposables() const {
  return tracker ? tracker->trackedDisposables() : Support::Seq<TrackedDisposable>();
}

std::string DisposableOneUseTracker::ToString() const {
  return Support::TypeName<DisposableOneUseTracker>::fullName();
}

}  // namespace Fablet::core::reactive
