/*
 * Hands the handler to the current context's task runtime, which keeps it.
 */
#include "engine/async/Tasks.hpp"

#include "engine/async/TaskRuntime.hpp"

namespace Engine::Tasks {

void SetUnobservedExceptionHandler(std::function<void(const Support::ExceptionRef&)> handler) {
  detail::TaskRuntime::Current().SetUnobservedHandler(std::move(handler));
}

}  // namespace Engine::Tasks
