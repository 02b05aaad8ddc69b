#include "engine/context/MainThread.hpp"

#include <thread>

#include "engine/context/Context.hpp"

namespace Engine {

void PostToMainThread(std::function<void()> fn) { Context::Current().mainThreadQueue()->Post(std::move(fn)); }

bool IsMainThread() { return Context::Current().mainThreadId() == std::this_thread::get_id(); }

}  // namespace Engine
