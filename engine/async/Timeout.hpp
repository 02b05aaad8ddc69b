#pragma once
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/async/AsyncErrors.hpp"
#include "engine/async/Clock.hpp"
#include "engine/async/Task.hpp"

namespace Engine {
namespace detail {

// True when the part completes before `seconds` pass on the clock (checked in the update phase),
// false on the time-out. The part is not observed: its result is read by the caller, and a fault that
// arrives late stays unobserved. Invalid seconds throw OutOfRangeError.
Task<bool> TimeoutRace(std::shared_ptr<TaskStateBase> part, float seconds, Async::Clock clock);

template <class T>
Task<T> ResultOrTimeout(Task<bool> race, Task<T> task) {
  bool inTime = co_await race;  // into a local: g++ 12 miscompiles `if (!co_await race)`
  if (!inTime) throw TimeoutError();
  co_return std::move(task).Result();
}

template <class T>
auto ResultOrNone(Task<bool> race, Task<T> task) -> Task<std::conditional_t<std::is_void_v<T>, bool, std::optional<T>>> {
  bool inTime = co_await race;
  if constexpr (std::is_void_v<T>) {
    if (inTime) task.Result();
    co_return inTime;
  } else {
    if (!inTime) co_return std::nullopt;
    co_return std::optional<T>(std::move(task).Result());
  }
}

}  // namespace detail

namespace Async {

// The task's result, or TimeoutError when `seconds` pass on the clock first. The task keeps running;
// its late result is dropped.
template <class T>
Task<T> WithTimeout(Task<T> task, float seconds, Clock clock = Clock::Scaled) {
  Task<bool> race = detail::TimeoutRace(detail::TaskAccess::State(task), seconds, clock);
  return detail::ResultOrTimeout(std::move(race), std::move(task));
}

// As WithTimeout, but the time-out gives nullopt (false for a Task<void>, which gives true in time).
// Faults and cancellation of the task still propagate.
template <class T>
auto TimeoutOr(Task<T> task, float seconds, Clock clock = Clock::Scaled) {
  Task<bool> race = detail::TimeoutRace(detail::TaskAccess::State(task), seconds, clock);
  return detail::ResultOrNone(std::move(race), std::move(task));
}

}  // namespace Async
}  // namespace Engine
