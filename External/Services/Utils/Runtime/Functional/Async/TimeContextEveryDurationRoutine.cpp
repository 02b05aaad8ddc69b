/*
 * Repeats an action by chaining single waits on a time context. Start makes the first wait; when a
 * wait elapses, Repeat runs the action and schedules the next with the span it returned. None, an
 * exception and Dispose all lead to End, which settles the state and tells the handlers.
 */
#include "External/Services/Utils/Runtime/Functional/Async/TimeContextEveryDurationRoutine.hpp"

#include <utility>

#include "support/Exceptions.hpp"

namespace Fablet::core::concurrent {

TimeContextEveryDurationRoutine::TimeContextEveryDurationRoutine(Key, std::shared_ptr<IEngineTimeContext> tc,
                                                                 Action action)
    : tc_(std::move(tc)), action_(std::move(action)) {}

std::shared_ptr<TimeContextEveryDurationRoutine> TimeContextEveryDurationRoutine::Start(
    std::shared_ptr<IEngineTimeContext> tc, Support::TimeSpan firstDelay, Action action) {
  auto routine = std::make_shared<TimeContextEveryDurationRoutine>(Key{}, Support::NotNull(std::move(tc)),
                                                                   std::move(action));
  // Schedule calls shared_from_this, which needs an owning shared_ptr, so it cannot run in the
  // constructor.
  routine->Schedule(firstDelay);
  return routine;
}

void TimeContextEveryDurationRoutine::Schedule(Support::TimeSpan delay) {
  // The callback owns the schedule, so a pending wait keeps it alive even when the caller drops
  // the handle.
  auto wait = tc_->AfterRoutine(delay, [self = shared_from_this()] { self->Repeat(); });
  // A wait that elapsed inside the call has run already and scheduled its successor, which is the
  // one to cancel.
  if (wait->state() == RoutineState::Running) current = std::move(wait);
}

void TimeContextEveryDurationRoutine::Repeat() {
  if (state_ != RoutineState::Running) return;
  Quillon::Services::Functional::Option<Support::TimeSpan> next;
  try {
    next = action_();
  } catch (...) {
    // The action may have disposed the schedule before throwing, and then End has run already.
    if (state_ == RoutineState::Running) End(false);
    throw;
  }
  if (state_ != RoutineState::Running) return;  // the action disposed the schedule
  if (next.isSome())
    Schedule(next.unsafeGet());
  else
    End(true);
}

void TimeContextEveryDurationRoutine::Dispose() {
  if (state_ != RoutineState::Running) return;
  if (current) current->Dispose();
  End(false);
}

void TimeContextEveryDurationRoutine::End(bool finished) {
  // Handlers are taken out and the state is set before any is called. One that adds another
  // handler gets it called at once instead of growing the list being walked, and one that calls
  // Dispose returns early.
  std::vector<RoutineFinishedOrStopped> handlers = std::move(OnFinish);
  OnFinish.clear();
  state_ = finished ? RoutineState::Finished : RoutineState::Stopped;
  current.reset();
  for (const RoutineFinishedOrStopped& handler : handlers) handler(finished);
}

void TimeContextEveryDurationRoutine::AddOnFinish(RoutineFinishedOrStopped handler) {
  if (state_ == RoutineState::Running)
    OnFinish.push_back(std::move(handler));
  else
    handler(state_ == RoutineState::Finished);
}

void TimeContextEveryDurationRoutine::RemoveOnFinish(const RoutineFinishedOrStopped& handler) {
  // Searches from the back and removes one match, so a handler added twice loses its later entry
  // and stays registered once.
  for (auto i = OnFinish.size(); i-- > 0;)
    if (OnFinish[i] == handler) {
      OnFinish.erase(OnFinish.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
}

}  // namespace Fablet::core::concurrent
