#pragma once
#include <coroutine>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/async/TaskPromise.hpp"
#include "engine/async/TaskState.hpp"
#include "engine/async/TaskStatus.hpp"
#include "support/Exceptions.hpp"

namespace Engine {

namespace detail {
struct TaskAccess;
}

// An async method: a C++20 coroutine driven by the main loop, or the task of a completion source or
// a wait. It starts at once and runs synchronously up to its first suspension. A handle to shared
// state: copies refer to the same task, and a running task lives while it is suspended even when
// nobody holds it. Awaiting a completed task continues at once; when a pending task completes, its
// awaiters resume inside that completion. Results are copied out, so T is copyable; a read through
// the only reference left to the task moves the result out instead. Main thread only.
//
// A default-constructed Task is empty; using it throws InvalidOperationException.
template <class T = void>
class Task {
 public:
  using promise_type = detail::TaskPromise<T>;

  Task() = default;

  TaskStatus status() const { return State().status(); }
  bool IsCompleted() const { return State().completed(); }
  bool IsFaulted() const { return status() == TaskStatus::Faulted; }
  bool IsCanceled() const { return status() == TaskStatus::Canceled; }
  // The result; rethrows the fault, or OperationCanceledError for a cancelled task; throws
  // InvalidOperationException while pending. Marks a fault as observed.
  T Result() const& { return State().Get(); }
  // As above; moves the result out when this handle is the task's only reference (nobody else can
  // read it any more), and copies it otherwise.
  T Result() && { return detail::TaskState<T>::Take(State(), state_.use_count() == 1); }
  // Fire and forget: a fault, now or later, goes to the unobserved-exception handler.
  void Forget() const { State().Forget(); }

  struct Awaiter {
    std::shared_ptr<detail::TaskState<T>> state;
    bool await_ready() const noexcept { return state->completed(); }
    void await_suspend(std::coroutine_handle<> awaiter) { state->AddAwaiter(awaiter); }
    T await_resume() { return detail::TaskState<T>::Take(*state, state.use_count() == 1); }
  };
  Awaiter operator co_await() const& {
    State();
    return Awaiter{state_};
  }
  // Awaiting a temporary (or a moved handle) hands the reference to the awaiter, so the result can move
  // out when nothing else refers to the task.
  Awaiter operator co_await() && {
    State();
    return Awaiter{std::move(state_)};
  }

 private:
  friend struct detail::TaskAccess;

  explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}
  detail::TaskState<T>& State() const {
    if (!state_) throw Support::InvalidOperationException("The task is empty.");
    return *state_;
  }

  std::shared_ptr<detail::TaskState<T>> state_;
};

namespace detail {

// The engine's own way into a task's state and to tasks made from a state.
struct TaskAccess {
  template <class T>
  static const std::shared_ptr<TaskState<T>>& State(const Task<T>& task) {
    task.State();
    return task.state_;
  }
  template <class T>
  static Task<T> Make(std::shared_ptr<TaskState<T>> state) {
    return Task<T>(std::move(state));
  }
};

template <class T>
Task<T> TaskPromise<T>::get_return_object() {
  auto state = std::make_shared<TaskState<T>>();
  Attach(state, std::coroutine_handle<TaskPromise>::from_promise(*this));
  return TaskAccess::Make(std::move(state));
}

inline Task<void> TaskPromise<void>::get_return_object() {
  auto state = std::make_shared<TaskState<void>>();
  Attach(state, std::coroutine_handle<TaskPromise>::from_promise(*this));
  return TaskAccess::Make(std::move(state));
}

}  // namespace detail
}  // namespace Engine
