#pragma once
#include <cstdint>

// Facts about the device, of the current World.
namespace Engine::SystemInfo {

// The machine's processor count unless the World's config or a test set another (at least 1).
int32_t processorCount();
// Values below 1 count as 1.
void set_processorCount(int32_t count);

}  // namespace Engine::SystemInfo
