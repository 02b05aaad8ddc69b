#pragma once
#include <functional>

namespace Engine {

// Hands fn to the current context's main-thread queue, which the frame loop drains at frame begin.
// Callable from any thread while that context lives; a worker that may outlive it posts through the
// queue it took from Context::Current().mainThreadQueue() when its job was made.
void PostToMainThread(std::function<void()> fn);

// Whether the caller runs on the thread that began the current context.
bool IsMainThread();

}  // namespace Engine
