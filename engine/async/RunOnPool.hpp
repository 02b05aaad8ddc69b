#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/async/Task.hpp"
#include "support/ExceptionRef.hpp"

namespace Engine {
namespace detail {

// Written by the worker, read on the main thread after the main-thread queue handed it over.
template <class T>
struct PoolOutcome {
  std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
  Support::ExceptionRef error;
};

// Runs work on the current engine context's pool, then completion on the main thread.
void PostPoolJob(std::function<void()> work, std::function<void()> completion);
// The same for work that calls finish (from any thread) once it is done, possibly after it returned.
void StartPoolJob(std::function<void(std::function<void()> finish)> start, std::function<void()> completion);

}  // namespace detail

// How pool work started by Async::StartOnPool hands back its outcome: the first Resolve or Fail, from
// any thread, completes the task (on the main loop); later calls do nothing. Copies share the outcome,
// so the resolver can travel with a continuation parked on an AsyncSemaphore.
template <class T>
class PoolResolver {
 public:
  PoolResolver(std::shared_ptr<detail::PoolOutcome<T>> outcome, std::function<void()> finish)
      : shared_(std::make_shared<Shared>()) {
    shared_->outcome = std::move(outcome);
    shared_->finish = std::move(finish);
  }

  template <class... V>
  void Resolve(V&&... value) const {
    if (shared_->done.exchange(true)) return;
    if constexpr (std::is_void_v<T>)
      shared_->outcome->value.emplace();
    else
      shared_->outcome->value.emplace(std::forward<V>(value)...);
    shared_->finish();
  }
  void Fail(Support::ExceptionRef error) const {
    if (shared_->done.exchange(true)) return;
    shared_->outcome->error = std::move(error);
    shared_->finish();
  }

 private:
  struct Shared {
    std::shared_ptr<detail::PoolOutcome<T>> outcome;
    std::function<void()> finish;
    std::atomic<bool> done{false};
  };
  std::shared_ptr<Shared> shared_;
};

namespace detail {

template <class T>
void CompleteFromOutcome(TaskState<T>& state, PoolOutcome<T>& outcome) {
  if (outcome.error)
    state.TryCompleteWithException(outcome.error);
  else if constexpr (std::is_void_v<T>)
    state.TrySucceed();
  else
    state.TrySucceed(std::move(*outcome.value));
}

}  // namespace detail

namespace Async {

// Runs fn on the World's ThreadPool and completes the task on the main loop, from the
// main-thread queue at a frame begin: with fn's result, its exception (a fault), or a cancellation
// when fn throws OperationCanceledException. In deterministic mode every job is delivered in the first
// frame that begins after its start. fn must not touch engine objects; it runs off the main thread.
template <class F, class T = std::invoke_result_t<std::decay_t<F>&>>
Task<T> RunOnPool(F&& fn) {
  auto state = std::make_shared<detail::TaskState<T>>();
  auto outcome = std::make_shared<detail::PoolOutcome<T>>();
  auto work = std::make_shared<std::decay_t<F>>(std::forward<F>(fn));  // move-only callables too
  detail::PostPoolJob(
      [work, outcome] {
        try {
          if constexpr (std::is_void_v<T>) {
            (*work)();
            outcome->value.emplace();
          } else {
            outcome->value.emplace((*work)());
          }
        } catch (...) {
          outcome->error = Support::ExceptionRef::Current();
        }
      },
      [state, outcome] { detail::CompleteFromOutcome(*state, *outcome); });
  return detail::TaskAccess::Make(std::move(state));
}

// Runs start(resolver) on a pool worker and completes the task on the main loop (as RunOnPool does)
// once the resolver got its outcome, which may come from later pool work that start handed the
// resolver to. An exception leaving start fails the task. Off the main thread, like RunOnPool's fn.
template <class T, class F>
Task<T> StartOnPool(F&& start) {
  auto state = std::make_shared<detail::TaskState<T>>();
  auto outcome = std::make_shared<detail::PoolOutcome<T>>();
  auto work = std::make_shared<std::decay_t<F>>(std::forward<F>(start));
  detail::StartPoolJob(
      [work, outcome](std::function<void()> finish) {
        PoolResolver<T> resolver(outcome, std::move(finish));
        try {
          (*work)(resolver);
        } catch (...) {
          resolver.Fail(Support::ExceptionRef::Current());
        }
      },
      [state, outcome] { detail::CompleteFromOutcome(*state, *outcome); });
  return detail::TaskAccess::Make(std::move(state));
}

}  // namespace Async
}  // namespace Engine
