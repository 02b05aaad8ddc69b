#pragma once
#include <string>
#include <string_view>

#include "engine/async/CancellationToken.hpp"
#include "engine/async/Task.hpp"
#include "engine/async/Waits.hpp"
#include "engine/scenes/Resources.hpp"

namespace Engine::Resources {

// LoadAsync as a task: the asset Load would give when the request completes (null when none).
// Throws OperationCanceledError once the token is cancelled before then; the request itself still
// completes, and its asset is dropped.
template <class T>
Task<T*> LoadAsync(std::string path, CancellationToken token) {
  auto request = LoadAsync<T>(path);
  if (!request->isDone()) {
    // Made before the co_await: g++ 12 destroys temporaries of a co_await expression twice.
    Task<void> wait = Async::WaitUntil([request] { return request->isDone(); }, Async::Phase::Update, token);
    co_await wait;
  }
  token.ThrowIfCancellationRequested();
  co_return dynamic_cast<T*>(request->asset());
}

}  // namespace Engine::Resources
