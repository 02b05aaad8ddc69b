#pragma once
#include <coroutine>
#include <memory>
#include <utility>

#include "engine/async/FrameNode.hpp"
#include "engine/async/TaskState.hpp"
#include "support/ExceptionRef.hpp"

namespace Engine {
template <class T>
class Task;
}

namespace Engine::detail {

class TaskRuntime;

// The coroutine side of a task. The body starts at once (eager). At its end the frame destroys
// itself and the task's awaiters resume, the last one in place of the finished frame (see
// Resumption.hpp). While suspended, the frame is owned by whatever it waits on; the runtime knows
// every live frame, so the frames of tasks never resumed are destroyed when the engine context ends.
class TaskPromiseBase {
 public:
  TaskPromiseBase();
  TaskPromiseBase(const TaskPromiseBase&) = delete;
  TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;
  ~TaskPromiseBase();

  std::suspend_never initial_suspend() noexcept { return {}; }
  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) noexcept {
      return self.promise().Complete(self);
    }
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
  void unhandled_exception() { error_ = Support::ExceptionRef::Current(); }

  // Destroys the frame, then completes the task; returns the handle to transfer to.
  std::coroutine_handle<> Complete(std::coroutine_handle<> self) noexcept;

 protected:
  void Attach(std::shared_ptr<TaskStateBase> state, std::coroutine_handle<> self);

  std::shared_ptr<TaskStateBase> state_;

 private:
  TaskRuntime* runtime_;
  FrameNode node_;
  Support::ExceptionRef error_;
};

template <class T>
class TaskPromise final : public TaskPromiseBase {
 public:
  Task<T> get_return_object();
  void return_value(T value) { static_cast<TaskState<T>&>(*state_).StoreValue(std::move(value)); }
};

template <>
class TaskPromise<void> final : public TaskPromiseBase {
 public:
  Task<void> get_return_object();
  void return_void() {}
};

}  // namespace Engine::detail
