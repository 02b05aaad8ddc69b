/*
 * Races a task against a delay to settle one bool. Whichever completes first decides it, and
 * TrySucceed ignores the other; a part already completed wins without starting a timer.
 */
#include "engine/async/Timeout.hpp"

#include "engine/async/CancellationSource.hpp"
#include "engine/async/Waits.hpp"

namespace Engine::detail {

Task<bool> TimeoutRace(std::shared_ptr<TaskStateBase> part, float seconds, Async::Clock clock) {
  auto inTime = std::make_shared<TaskState<bool>>();
  if (part->completed()) {
    inTime->TrySucceed(true);
    return TaskAccess::Make(std::move(inTime));
  }
  CancellationSource stopTimer;
  Task<void> timer = Async::Delay(seconds, clock, Async::Phase::Update, stopTimer.Token());
  part->OnCompleted([inTime, stopTimer] {
    stopTimer.Cancel();
    inTime->TrySucceed(true);
  });
  // The timer's state stores this callback, so a strong reference in it would be a cycle.
  std::weak_ptr<TaskState<void>> weakTimer = TaskAccess::State(timer);
  TaskAccess::State(timer)->OnCompleted([inTime, weakTimer] {
    auto timerState = weakTimer.lock();
    // A cancelled timer completes too, so only a succeeded one counts as the time-out.
    if (timerState && timerState->status() == TaskStatus::Succeeded) inTime->TrySucceed(false);
  });
  return TaskAccess::Make(std::move(inTime));
}

}  // namespace Engine::detail
