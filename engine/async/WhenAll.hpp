#pragma once
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/async/Task.hpp"

namespace Engine {
namespace detail {

using TaskParts = std::vector<std::shared_ptr<TaskStateBase>>;

// Completes once every part has: with the first fault in part order, else the first cancellation,
// else successfully. Every part counts as observed.
Task<void> WhenAllOf(TaskParts parts);

template <class... Ts>
TaskParts PartsOf(const Task<Ts>&... tasks) {
  return TaskParts{TaskAccess::State(tasks)...};
}

template <class T>
TaskParts PartsOf(const std::vector<Task<T>>& tasks) {
  TaskParts parts;
  parts.reserve(tasks.size());
  for (const Task<T>& task : tasks) parts.push_back(TaskAccess::State(task));
  return parts;
}

template <class T>
Task<std::vector<T>> CollectResults(Task<void> all, std::vector<Task<T>> tasks) {
  co_await all;
  std::vector<T> results;
  results.reserve(tasks.size());
  for (const Task<T>& task : tasks) results.push_back(task.Result());
  co_return results;
}

template <class... Ts>
Task<std::tuple<Ts...>> CollectResults(Task<void> all, Task<Ts>... tasks) {
  co_await all;
  co_return std::tuple<Ts...>(tasks.Result()...);
}

}  // namespace detail

namespace Async {

// Completes when every task has: the results in task order, or the first fault in task order, else
// a cancellation. An empty list completes at once.
template <class T>
  requires(!std::is_void_v<T>)
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
  Task<void> all = detail::WhenAllOf(detail::PartsOf(tasks));
  return detail::CollectResults(std::move(all), std::move(tasks));
}

inline Task<void> WhenAll(const std::vector<Task<void>>& tasks) { return detail::WhenAllOf(detail::PartsOf(tasks)); }

template <class... Ts>
  requires(sizeof...(Ts) > 0 && (!std::is_void_v<Ts> && ...))
Task<std::tuple<Ts...>> WhenAll(Task<Ts>... tasks) {
  Task<void> all = detail::WhenAllOf(detail::PartsOf(tasks...));
  return detail::CollectResults(std::move(all), std::move(tasks)...);
}

template <class... Ts>
  requires(sizeof...(Ts) > 0 && (std::is_void_v<Ts> && ...))
Task<void> WhenAll(const Task<Ts>&... tasks) {
  return detail::WhenAllOf(detail::PartsOf(tasks...));
}

}  // namespace Async
}  // namespace Engine
