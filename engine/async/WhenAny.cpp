/*
 * Races the parts for one shared state: each completion callback offers its own index, and
 * TrySucceed lets the first offer settle it.
 */
#include "engine/async/WhenAny.hpp"

#include "engine/core/Errors.hpp"

namespace Engine::detail {

Task<int32_t> WhenAnyOf(TaskParts parts) {
  if (parts.empty()) throw ArgumentError("At least one task is needed.", "tasks");
  auto first = std::make_shared<TaskState<int32_t>>();
  for (size_t i = 0; i < parts.size(); ++i)
    parts[i]->OnCompleted([first, i] { first->TrySucceed(static_cast<int32_t>(i)); });
  return TaskAccess::Make(std::move(first));
}

}  // namespace Engine::detail
