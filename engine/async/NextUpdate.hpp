#pragma once
#include <functional>

namespace Engine::detail {

// Runs fn once, at the next update-phase continuation of the current World. Main thread only.
void AtNextUpdate(std::function<void()> fn);

}  // namespace Engine::detail
