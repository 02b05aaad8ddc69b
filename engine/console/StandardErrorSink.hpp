#pragma once
#include "engine/console/IConsoleSink.hpp"

namespace Engine {

// Writes each entry as one line to standard error.
class StandardErrorSink final : public IConsoleSink {
 public:
  void Write(const ConsoleEntry& entry) override;
};

}  // namespace Engine
