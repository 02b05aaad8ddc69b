/*
 * Turns an action or an engine object into something a tracker can dispose. The object overload
 * wraps destruction in an action and calls the action overload, so both end as a Subscription
 * handed to the tracker.
 */
#include "External/Services/Utils/Runtime/Functional/Reactive/TrackerExts.hpp"

#include <utility>

#include "External/Services/Utils/Runtime/ComponentExts.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/Subscription.hpp"
#include "support/Exceptions.hpp"

namespace Fablet::core::reactive::TrackerExts {

void Track(const std::shared_ptr<ITracker>& tracker, std::function<void()> a) {
  Support::NotNull(tracker)->Track(std::make_shared<Subscription>(std::move(a)));
}

void Track(const std::shared_ptr<ITracker>& tracker, Engine::Handle<Engine::Object> obj) {
  Track(tracker, [obj = std::move(obj)] { ComponentExts::DestroySafe(obj); });
}

}  // namespace Fablet::core::reactive::TrackerExts
