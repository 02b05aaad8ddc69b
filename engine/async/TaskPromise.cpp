/*
 * Links a coroutine frame into its runtime's list on Attach and unlinks it on destruction, whether
 * the body reached its end or the runtime destroyed it while suspended.
 */
#include "engine/async/TaskPromise.hpp"

#include "engine/async/Resumption.hpp"
#include "engine/async/TaskRuntime.hpp"
#include "support/MainThread.hpp"

namespace Engine::detail {

TaskPromiseBase::TaskPromiseBase() : runtime_(&TaskRuntime::Current()) { SUPPORT_ASSERT_MAIN_THREAD(); }

TaskPromiseBase::~TaskPromiseBase() { runtime_->RemoveFrame(node_); }

void TaskPromiseBase::Attach(std::shared_ptr<TaskStateBase> state, std::coroutine_handle<> self) {
  state_ = std::move(state);
  node_.frame = self;
  runtime_->AddFrame(node_);
}

std::coroutine_handle<> TaskPromiseBase::Complete(std::coroutine_handle<> self) noexcept {
  // State and error move to locals because destroy ends the promise that holds them; Finish then
  // runs with the frame already gone.
  std::shared_ptr<TaskStateBase> state = std::move(state_);
  Support::ExceptionRef error = std::move(error_);
  void* frame = self.address();
  self.destroy();  // this promise is gone from here on
  TaskStatus status = error ? TaskStateBase::StatusFor(error) : TaskStatus::Succeeded;
  return HandOn(frame, state->Finish(status, std::move(error)));
}

}  // namespace Engine::detail
