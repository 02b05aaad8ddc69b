#include "External/Services/Utils/Runtime/Functional/Async/Future.Timed.hpp"

#include "External/Services/Utils/Runtime/Functional/Async/RoutineExts.hpp"

namespace Fablet::core::concurrent {

// True when the routine finishes, false when it is stopped; complete at once for an ended routine.
Future<bool> Future<void>::FromRoutine(const std::shared_ptr<IRoutine>& routine) {
  return RoutineExts::ToFuture(routine);
}

}  // namespace Fablet::core::concurrent
