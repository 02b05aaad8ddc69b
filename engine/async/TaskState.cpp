/*
 * Settles a task once and passes control to whatever waits for it. Continuations gather in the
 * order added while the task is pending; Finish records the outcome, detaches them and runs all
 * but a final awaiter, which TryComplete resumes itself. The runtime is reached through the shared
 * link alone, so a state that outlives its runtime drops its waiting continuations and reports no
 * faults.
 */
#include "engine/async/TaskState.hpp"

#include "engine/async/AsyncErrors.hpp"
#include "engine/async/Resumption.hpp"
#include "engine/async/TaskRuntime.hpp"
#include "engine/context/Context.hpp"
#include "engine/core/Contain.hpp"
#include "support/MainThread.hpp"

namespace Engine::detail {
namespace {

void Run(const std::coroutine_handle<>& awaiter, const std::function<void()>& callback) {
  if (awaiter)
    ResumeChain(awaiter);  // a task body: its own exceptions stay in its task
  else
    Contain(nullptr, callback);
}

}  // namespace

TaskStateBase::TaskStateBase() : TaskStateBase(TaskRuntime::Current().link()) {}

TaskStateBase::TaskStateBase(std::shared_ptr<RuntimeLink> link) : link_(std::move(link)) {
  SUPPORT_ASSERT_MAIN_THREAD();
}

TaskStateBase::~TaskStateBase() {
  if (status_ != TaskStatus::Faulted || observed_) return;
  try {
    ReportUnobserved();
  } catch (...) {  // a destructor never throws
  }
}

void TaskStateBase::AddAwaiter(std::coroutine_handle<> awaiter) { Add({awaiter, {}}); }

void TaskStateBase::OnCompleted(std::function<void()> fn) {
  if (completed())
    Contain(nullptr, fn);
  else
    Add({{}, std::move(fn)});
}

void TaskStateBase::Add(Continuation continuation) {
  // Finish empties both containers together, so an empty first slot means the vector is empty too
  // and the order added is kept.
  if (!firstContinuation_)
    firstContinuation_.emplace(std::move(continuation));
  else
    moreContinuations_.push_back(std::move(continuation));
}

void TaskStateBase::Forget() {
  forgotten_ = true;
  if (status_ == TaskStatus::Faulted && !observed_) ReportUnobserved();
}

// The pending check comes before the marking: reading too early must not silence a fault that
// arrives later.
void TaskStateBase::ThrowIfNotSucceeded() {
  if (status_ == TaskStatus::Pending) throw Support::InvalidOperationException("The task has not completed yet.");
  observed_ = true;
  if (status_ != TaskStatus::Succeeded) error_.Throw();
}

bool TaskStateBase::TryComplete(TaskStatus status, Support::ExceptionRef error) {
  if (completed()) return false;
  ResumeChain(Finish(status, std::move(error)));
  return true;
}

bool TaskStateBase::TryCompleteWithException(Support::ExceptionRef error) {
  // Taken in its own statement because the order of evaluating arguments is unspecified: in a
  // single call, error could be moved from before StatusFor reads it.
  TaskStatus status = StatusFor(error);
  return TryComplete(status, std::move(error));
}

// Does not check for an earlier completion, so the task must still be pending; TryComplete makes
// that check for its callers.
std::coroutine_handle<> TaskStateBase::Finish(TaskStatus status, Support::ExceptionRef error) {
  // Set before any continuation runs, so a callback added by one of them runs at once instead of
  // joining a list that is no longer read.
  status_ = status;
  if (status == TaskStatus::Canceled && !error) error = Support::ExceptionRef::Make<OperationCanceledError>();
  error_ = std::move(error);
  // A forgotten task's fault is reported before its continuations run, so one that would observe
  // it comes too late to stop the report.
  if (status_ == TaskStatus::Faulted && forgotten_ && !observed_) ReportUnobserved();
  if (firstContinuation_ && firstContinuation_->awaiter && moreContinuations_.empty()) {
    // The common case, one awaiting task body: nothing to move but its handle.
    std::coroutine_handle<> awaiter = firstContinuation_->awaiter;
    firstContinuation_.reset();
    return Resumable() ? awaiter : std::coroutine_handle<>();
  }
  std::optional<Continuation> first = std::move(firstContinuation_);
  // Moving out of an optional leaves it engaged; the reset is what empties it.
  firstContinuation_.reset();
  std::vector<Continuation> more = std::move(moreContinuations_);
  moreContinuations_.clear();
  if (!Resumable() || !first) return {};
  // A continuation may drop the last reference to this state: from here on only locals are used.
  const Continuation* last = &*first;
  // Runs one behind the iteration to keep the last one back: with A, B and C waiting, A and B run
  // here and C is left in last.
  for (const Continuation& next : more) {
    Run(last->awaiter, last->callback);
    last = &next;
  }
  if (last->awaiter) return last->awaiter;
  Contain(nullptr, last->callback);
  return {};
}

TaskStatus TaskStateBase::StatusFor(const Support::ExceptionRef& error) {
  return error.As<Support::OperationCanceledException>() ? TaskStatus::Canceled : TaskStatus::Faulted;
}

void TaskStateBase::ReportUnobserved() {
  // Marked first, so a fault is reported at most once: after Forget has reported it, the
  // destructor stays silent, even if the handler threw.
  observed_ = true;
  // While an engine context ends, the state a handler would touch is going away.
  if (Context::isEnding()) return;
  TaskRuntime* runtime = link_->runtime;
  if (runtime && !runtime->tearingDown()) runtime->ReportUnobserved(error_);
}

bool TaskStateBase::Resumable() const { return link_->runtime && !link_->runtime->tearingDown(); }

}  // namespace Engine::detail
