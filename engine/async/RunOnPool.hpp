#pragma once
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

}  // namespace detail

namespace Async {

// Runs fn on the engine context's worker pool and completes the task on the main loop, from the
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
      [state, outcome] {
        if (outcome->error)
          state->TryCompleteWithException(outcome->error);
        else if constexpr (std::is_void_v<T>)
          state->TrySucceed();
        else
          state->TrySucceed(std::move(*outcome->value));
      });
  return detail::TaskAccess::Make(std::move(state));
}

}  // namespace Async
}  // namespace Engine
