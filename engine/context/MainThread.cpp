/*
 * Forwards to Context, which looks up the current queue and main thread on each call.
 */
#include "engine/context/MainThread.hpp"

#include "engine/context/Context.hpp"

namespace Engine {

void PostToMainThread(std::function<void()> fn) { Context::CurrentQueue()->Post(std::move(fn)); }

bool IsMainThread() { return Context::OnMainThread(); }

}  // namespace Engine
