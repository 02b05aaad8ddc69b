/*
 * Forwards pool jobs to the current context's TaskRuntime, so the task templates in the header
 * need only these two functions and not that class.
 */
#include "engine/async/RunOnPool.hpp"

#include "engine/async/TaskRuntime.hpp"

namespace Engine::detail {

void PostPoolJob(std::function<void()> work, std::function<void()> completion) {
  TaskRuntime::Current().RunOnPool(std::move(work), std::move(completion));
}

void StartPoolJob(std::function<void(std::function<void()> finish)> start, std::function<void()> completion) {
  TaskRuntime::Current().StartOnPool(std::move(start), std::move(completion));
}

}  // namespace Engine::detail
