#pragma once
#include <functional>

namespace Engine {

// Hands fn to the current context's main-thread queue, which the frame loop drains at frame begin.
// Safe from any thread at any time: the caller holds the queue while posting, and a post to a queue
// whose context has ended is dropped. A worker whose results belong to the context it was started
// in posts through the queue it took from Context::Current().mainThreadQueue() when its job was made.
void PostToMainThread(std::function<void()> fn);

// Whether the caller runs on the current context's main thread (for the default context, the
// program's main thread). Safe from any thread.
bool IsMainThread();

}  // namespace Engine
