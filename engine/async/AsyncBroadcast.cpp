/*
 * Runs the removal callback at most once, even if it disposes its handle again.
 */
#include "engine/async/AsyncBroadcast.hpp"

namespace Engine::detail {

void Unsubscriber::Dispose() {
  std::function<void()> remove = std::move(remove_);
  remove_ = nullptr;
  if (remove) remove();
}

}  // namespace Engine::detail
