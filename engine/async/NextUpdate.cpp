/*
 * Wraps fn in a poll that returns true, which ends the wait after that run.
 */
#include "engine/async/NextUpdate.hpp"

#include "engine/async/TaskRuntime.hpp"

namespace Engine::detail {

void AtNextUpdate(std::function<void()> fn) {
  TaskRuntime::Current().Schedule(Async::Phase::Update, [fn = std::move(fn)] {
    fn();
    return true;
  });
}

}  // namespace Engine::detail
