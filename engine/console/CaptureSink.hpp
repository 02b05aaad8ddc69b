#pragma once
#include <cstdint>
#include <mutex>
#include <string_view>
#include <vector>

#include "engine/console/IConsoleSink.hpp"

namespace Engine {

// Records entries for tests to inspect and clear. Safe to read while other threads log.
class CaptureSink final : public IConsoleSink {
 public:
  void Write(const ConsoleEntry& entry) override;

  std::vector<ConsoleEntry> entries() const;
  void Clear();
  int32_t Count(ConsoleLevel level) const;
  // Whether an entry of this level has a message containing the fragment.
  bool Contains(ConsoleLevel level, std::string_view fragment) const;

 private:
  mutable std::mutex mutex_;
  std::vector<ConsoleEntry> entries_;
};

}  // namespace Engine
