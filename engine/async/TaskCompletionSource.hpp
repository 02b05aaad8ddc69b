#pragma once
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/async/Task.hpp"
#include "engine/async/TaskState.hpp"
#include "support/ExceptionRef.hpp"
#include "support/Exceptions.hpp"
#include "support/MainThread.hpp"

namespace Engine {

namespace detail {
[[noreturn]] void ThrowAlreadyCompleted();
}

// A task completed by hand. A handle: copies complete the same task, so it can be captured by
// callbacks. Main thread only; other threads post through the main-thread queue. Awaiters of the
// task resume inside the Set call that completes it.
template <class T = void>
class TaskCompletionSource {
 public:
  TaskCompletionSource() : state_(std::make_shared<detail::TaskState<T>>()) {}

  Engine::Task<T> Task() const { return detail::TaskAccess::Make(state_); }

  // The Set forms throw InvalidOperationException when the task has completed already; the TrySet
  // forms return false instead.
  template <class U = T>
    requires(!std::is_void_v<U>)
  void SetResult(U value) const {
    if (!TrySetResult(std::move(value))) detail::ThrowAlreadyCompleted();
  }
  template <class U = T>
    requires std::is_void_v<U>
  void SetResult() const {
    if (!TrySetResult()) detail::ThrowAlreadyCompleted();
  }
  void SetException(Support::ExceptionRef error) const {
    if (!TrySetException(std::move(error))) detail::ThrowAlreadyCompleted();
  }
  void SetCanceled() const {
    if (!TrySetCanceled()) detail::ThrowAlreadyCompleted();
  }

  template <class U = T>
    requires(!std::is_void_v<U>)
  bool TrySetResult(U value) const {
    SUPPORT_ASSERT_MAIN_THREAD();
    return state_->TrySucceed(std::move(value));
  }
  template <class U = T>
    requires std::is_void_v<U>
  bool TrySetResult() const {
    SUPPORT_ASSERT_MAIN_THREAD();
    return state_->TrySucceed();
  }
  // Faults the task with the exception, whatever its type. A null exception throws
  // ArgumentNullException.
  bool TrySetException(Support::ExceptionRef error) const {
    SUPPORT_ASSERT_MAIN_THREAD();
    if (!error) throw Support::ArgumentNullException("exception");
    return state_->TryComplete(TaskStatus::Faulted, std::move(error));
  }
  bool TrySetCanceled() const {
    SUPPORT_ASSERT_MAIN_THREAD();
    return state_->TryComplete(TaskStatus::Canceled);
  }

 private:
  std::shared_ptr<detail::TaskState<T>> state_;
};

}  // namespace Engine
