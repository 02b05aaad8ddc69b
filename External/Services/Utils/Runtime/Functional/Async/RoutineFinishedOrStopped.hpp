#pragma once
#include "support/Delegate.hpp"

namespace Fablet::core::concurrent {

// The end notice of a routine: finished is true when it ran to its end, false when it was stopped.
// A delegate, because handlers are removed again by identity.
using RoutineFinishedOrStopped = Support::Delegate<void(bool finished)>;

}  // namespace Fablet::core::concurrent
