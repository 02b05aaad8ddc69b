/*
 * Keeps the throw out of line, shared by the Set templates whatever their result type.
 */
#include "engine/async/TaskCompletionSource.hpp"

namespace Engine::detail {

void ThrowAlreadyCompleted() {
  throw Support::InvalidOperationException(
      "An attempt was made to transition a task to a final state when it had already completed.");
}

}  // namespace Engine::detail
