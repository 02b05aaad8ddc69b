/*
 * Helpers that query a routine's state, stop it by disposing it, and turn its end into a future or
 * a callback. ToFuture and OnComplete look at the state first: an ended routine is answered at
 * once, a running one gets a handler through AddOnFinish.
 */
#include "External/Services/Utils/Runtime/Functional/Async/RoutineExts.hpp"

#include <utility>

#include "External/Services/Utils/Runtime/Functional/FpLibFuture/FutureImpl.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/Subscription.hpp"
#include "support/Exceptions.hpp"
#include "support/ToText.hpp"

namespace Fablet::core::concurrent::RoutineExts {

void Stop(const std::shared_ptr<IRoutine>& routine) { Support::NotNull(routine)->Dispose(); }

bool IsRunning(RoutineState state) { return state == RoutineState::Running; }

bool IsRunning(const std::shared_ptr<IRoutine>& routine) { return IsRunning(Support::NotNull(routine)->state()); }

// A stopped routine counts as finished here; the bool from ToFuture or OnComplete tells the two
// ends apart.
bool IsFinished(RoutineState state) { return state != RoutineState::Running; }

bool IsFinished(const std::shared_ptr<IRoutine>& routine) { return IsFinished(Support::NotNull(routine)->state()); }

Future<bool> ToFuture(const std::shared_ptr<IRoutine>& routine) {
  Support::NotNull(routine);
  auto promise = std::make_shared<FutureImpl<bool>>();
  // The future shares the promise's heap object, so a completion made below or later by the
  // handler shows through it.
  Future<bool> future{std::shared_ptr<IHeapFuture<bool>>(promise)};
  switch (routine->state()) {
    case RoutineState::Finished:
      promise->Complete(true);
      break;
    case RoutineState::Stopped:
      promise->Complete(false);
      break;
    case RoutineState::Running:
      // Ending drops every handler, so this one need not remove itself.
      routine->AddOnFinish([promise](bool finished) { promise->Complete(finished); });
      break;
    default:
      throw Support::ExhaustiveMatchException(Support::Text(routine->state()));
  }
  return future;
}

Future<bool> ToFuture2(const std::shared_ptr<IRoutine>& routine) { return ToFuture(routine); }

std::shared_ptr<reactive::ISubscription> OnComplete(const std::shared_ptr<IRoutine>& routine,
                                                    RoutineFinishedOrStopped handler) {
  Support::NotNull(routine);
  if (!IsRunning(routine)) {
    handler(routine->state() == RoutineState::Finished);
    return reactive::Subscription::Empty;
  }
  // The routine gets a copy because the subscription needs its own handler to pass to
  // RemoveOnFinish.
  routine->AddOnFinish(handler);
  // Held weakly, the routine is not kept alive by its subscription; once it is gone, unsubscribing
  // does nothing.
  std::weak_ptr<IRoutine> weakRoutine = routine;
  return std::make_shared<reactive::Subscription>([weakRoutine, handler = std::move(handler)] {
    if (auto owner = weakRoutine.lock()) owner->RemoveOnFinish(handler);
  });
}

}  // namespace Fablet::core::concurrent::RoutineExts
