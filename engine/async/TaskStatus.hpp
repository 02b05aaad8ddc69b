/*
 * Tells a pending task from its three outcomes, each of which counts as completed.
 */
#pragma once
#include <cstdint>

namespace Engine {

enum class TaskStatus : int32_t { Pending, Succeeded, Faulted, Canceled };

}  // namespace Engine
