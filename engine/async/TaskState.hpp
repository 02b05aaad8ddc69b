#pragma once
#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/async/TaskStatus.hpp"
#include "support/ExceptionRef.hpp"

namespace Engine::detail {

struct RuntimeLink;

// The shared state of one task: its status, outcome and the continuations waiting for it. Main
// thread only. A fault nobody observed (by Result, by an await, or by a combinator that passes it on)
// goes to the unobserved-exception handler when the task is forgotten or its last reference goes.
class TaskStateBase {
 public:
  // Of the current engine context's task runtime.
  TaskStateBase();
  // Of the runtime whose link is given, which a caller holding the runtime hands over.
  explicit TaskStateBase(std::shared_ptr<RuntimeLink> link);
  TaskStateBase(const TaskStateBase&) = delete;
  TaskStateBase& operator=(const TaskStateBase&) = delete;
  virtual ~TaskStateBase();

  TaskStatus status() const { return status_; }
  bool completed() const { return status_ != TaskStatus::Pending; }
  const Support::ExceptionRef& exception() const { return error_; }

  // Resumed when the task completes; an awaiter of a completed task does not suspend.
  void AddAwaiter(std::coroutine_handle<> awaiter);
  // Runs fn when the task completes, or at once when it has.
  void OnCompleted(std::function<void()> fn);
  void MarkObserved() { observed_ = true; }
  // From now on a fault is reported as soon as it happens (and at once when the task already faulted).
  void Forget();
  // Throws the fault, or the cancellation, or InvalidOperationException while pending; marks observed.
  void ThrowIfNotSucceeded();

  // These complete a pending task and run its continuations before they return; false when the task
  // had completed already.
  bool TryComplete(TaskStatus status, Support::ExceptionRef error = {});
  // An OperationCanceledException cancels, anything else faults.
  bool TryCompleteWithException(Support::ExceptionRef error);
  // Completes, runs every continuation but the last, and returns the last one when it is an awaiter
  // (null otherwise) for the caller to resume.
  std::coroutine_handle<> Finish(TaskStatus status, Support::ExceptionRef error);
  static TaskStatus StatusFor(const Support::ExceptionRef& error);

 private:
  struct Continuation {
    std::coroutine_handle<> awaiter;
    std::function<void()> callback;
  };
  void Add(Continuation continuation);
  void ReportUnobserved();
  bool Resumable() const;

  TaskStatus status_ = TaskStatus::Pending;
  Support::ExceptionRef error_;
  // In the order added. Nearly every task has one continuation, so the first is kept inline.
  std::optional<Continuation> firstContinuation_;
  std::vector<Continuation> moreContinuations_;
  std::shared_ptr<RuntimeLink> link_;
  bool observed_ = false;
  bool forgotten_ = false;
};

template <class T>
class TaskState final : public TaskStateBase {
 public:
  using TaskStateBase::TaskStateBase;
  void StoreValue(T value) { value_.emplace(std::move(value)); }
  bool TrySucceed(T value) {
    if (completed()) return false;
    StoreValue(std::move(value));
    return TryComplete(TaskStatus::Succeeded);
  }
  T Get() {
    ThrowIfNotSucceeded();
    return *value_;
  }
  // Get, moving the value out when the reader holds the only reference to this state.
  static T Take(TaskState& state, bool soleReference) {
    if (!soleReference) return state.Get();
    state.ThrowIfNotSucceeded();
    return std::move(*state.value_);
  }

 private:
  std::optional<T> value_;
};

template <>
class TaskState<void> final : public TaskStateBase {
 public:
  using TaskStateBase::TaskStateBase;
  bool TrySucceed() { return TryComplete(TaskStatus::Succeeded); }
  void Get() { ThrowIfNotSucceeded(); }
  static void Take(TaskState& state, bool) { state.Get(); }
};

}  // namespace Engine::detail
