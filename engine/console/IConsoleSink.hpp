#pragma once
#include "engine/console/ConsoleEntry.hpp"

namespace Engine {

// Where console entries go. The console calls sinks one entry at a time under its lock, so a sink
// needs no locking of its own for writing; it must not log to the console itself.
class IConsoleSink {
 public:
  virtual ~IConsoleSink() = default;
  virtual void Write(const ConsoleEntry& entry) = 0;
};

}  // namespace Engine
