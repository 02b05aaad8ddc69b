/*
 * Reads and sets the processor count held by the current World's application; setting 0 stores 1.
 */
#include "engine/core/SystemInfo.hpp"

#include <algorithm>

#include "engine/core/World.hpp"

namespace Engine::SystemInfo {

int32_t processorCount() { return World::current().application().processorCount; }
void set_processorCount(int32_t count) { World::current().application().processorCount = std::max(1, count); }

}  // namespace Engine::SystemInfo
