/*
 * Builds, compares and hashes the mode through the one Option it wraps.
 */
#include "External/Services/Utils/Runtime/Functional/Reactive/RxObservableToIRxValMode.hpp"

#include <utility>

namespace Fablet::core::reactive {

using Quillon::Services::Functional::Option;

RxObservableToIRxValMode::RxObservableToIRxValMode(Option<std::shared_ptr<ITracker>> maybeUpdatedWithoutSubscribers)
    : maybeUpdatedWithoutSubscribers_(std::move(maybeUpdatedWithoutSubscribers)) {}

RxObservableToIRxValMode RxObservableToIRxValMode::UpdatedWithoutSubscribers(std::shared_ptr<ITracker> tracker) {
  // Moving the shared_ptr in makes the mode a co-owner of the tracker.
  return RxObservableToIRxValMode(Option<std::shared_ptr<ITracker>>::Some(std::move(tracker)));
}

bool RxObservableToIRxValMode::Equals(const RxObservableToIRxValMode& other) const {
  return maybeUpdatedWithoutSubscribers_.Equals(other.maybeUpdatedWithoutSubscribers_);
}

// Must hash the same field that Equals compares, or equal modes could get different hashes.
int32_t RxObservableToIRxValMode::GetHashCode() const { return maybeUpdatedWithoutSubscribers_.GetHashCode(); }

}  // namespace Fablet::core::reactive
