/*
 * On the main thread fn has finished when the call returns; elsewhere it is only queued.
 */
#include "engine/async/OnMainThread.hpp"

#include "engine/context/MainThread.hpp"

namespace Engine::detail {

void OnMainThread(const std::shared_ptr<MainThreadQueue>& queue, std::function<void()> fn) {
  if (IsMainThread())
    fn();
  else
    queue->Post(std::move(fn));
}

}  // namespace Engine::detail
