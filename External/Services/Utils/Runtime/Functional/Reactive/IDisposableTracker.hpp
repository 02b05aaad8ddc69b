#pragma once
#include "External/Services/Utils/Runtime/Functional/Reactive/IInspectableTracker.hpp"

namespace Fablet::core::reactive {

// The trackers that owners hold and dispose: disposing one ends everything it tracks.
class IDisposableTracker : public IInspectableTracker, public virtual Support::IDisposable {};

}  // namespace Fablet::core::reactive
