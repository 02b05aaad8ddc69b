#pragma once
#include <memory>

#include "External/Services/Utils/Runtime/Functional/Async/IRoutine.hpp"
#include "External/Services/Utils/Runtime/Functional/Async/RoutineFinishedOrStopped.hpp"
#include "External/Services/Utils/Runtime/Functional/Async/RoutineState.hpp"
#include "External/Services/Utils/Runtime/Functional/FpLibFuture/Future.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ISubscription.hpp"

// Operations on started routines and their states. An empty routine pointer throws
// NullReferenceException.
namespace Fablet::core::concurrent::RoutineExts {

// Disposes the routine: it stops at its next step.
void Stop(const std::shared_ptr<IRoutine>& routine);
bool IsRunning(RoutineState state);
bool IsRunning(const std::shared_ptr<IRoutine>& routine);
// Not running: Stopped counts as well.
bool IsFinished(RoutineState state);
bool IsFinished(const std::shared_ptr<IRoutine>& routine);
// Completes with true when the routine finishes, false when it is stopped; complete at once when it
// has ended already.
Future<bool> ToFuture(const std::shared_ptr<IRoutine>& routine);
Future<bool> ToFuture2(const std::shared_ptr<IRoutine>& routine);
// Calls the handler once at the end, or at once (returning the empty subscription) when the routine
// has ended already; unsubscribing before the end removes the handler.
std::shared_ptr<reactive::ISubscription> OnComplete(const std::shared_ptr<IRoutine>& routine,
                                                    RoutineFinishedOrStopped handler);

}  // namespace Fablet::core::concurrent::RoutineExts
