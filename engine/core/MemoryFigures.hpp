#pragma once
#include <cstdint>

namespace Engine {

// The memory figures the program reports, in bytes. The headless engine measures nothing: hosts and
// tests set them (Application::set_memoryFigures).
struct MemoryFigures {
  int64_t totalAllocated = 0;   // memory in use by the engine
  int64_t totalReserved = 0;    // memory the engine holds, used or not
  int64_t managedHeapUsed = 0;  // the used part of the script heap
  int64_t graphicsDriver = 0;   // memory the graphics driver allocated
};

}  // namespace Engine
