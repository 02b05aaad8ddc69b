#pragma once
#include <functional>
#include <memory>

#include "External/Services/Utils/Runtime/Functional/Reactive/ITracker.hpp"

namespace Fablet::core::reactive::TrackerExts {

// Runs a once when the tracker is disposed (through a Subscription made for it).
void Track(const std::shared_ptr<ITracker>& tracker, std::function<void()> a);

}  // namespace Fablet::core::reactive::TrackerExts
