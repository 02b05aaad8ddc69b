#pragma once
#include <cstdint>
#include <vector>

#include "engine/async/Task.hpp"
#include "engine/async/WhenAll.hpp"

namespace Engine {
namespace detail {
// The index of the first part to complete; parts complete already win in part order.
Task<int32_t> WhenAnyOf(TaskParts parts);
}  // namespace detail

namespace Async {

// Completes, successfully, with the index of the first task to complete, whether that one succeeded,
// faulted or was cancelled; read it through its Result(). The others keep running. An empty list
// throws ArgumentError.
template <class T>
Task<int32_t> WhenAny(const std::vector<Task<T>>& tasks) {
  return detail::WhenAnyOf(detail::PartsOf(tasks));
}

template <class... Ts>
  requires(sizeof...(Ts) > 0)
Task<int32_t> WhenAny(const Task<Ts>&... tasks) {
  return detail::WhenAnyOf(detail::PartsOf(tasks...));
}

}  // namespace Async
}  // namespace Engine
