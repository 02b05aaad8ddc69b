#pragma once
#include <functional>
#include <memory>

#include "engine/context/MainThreadQueue.hpp"

namespace Engine::detail {

// Runs fn on the main thread: now when called there, else through the given main-thread queue (the
// one of the context the caller belongs to, taken on the main thread).
void OnMainThread(const std::shared_ptr<MainThreadQueue>& queue, std::function<void()> fn);

}  // namespace Engine::detail
