/*
 * Keeps entries in a vector in arrival order, with one mutex taken by writers and readers alike.
 */
#include "engine/console/CaptureSink.hpp"

#include <algorithm>

namespace Engine {

void CaptureSink::Write(const ConsoleEntry& entry) {
  std::lock_guard lock(mutex_);
  entries_.push_back(entry);
}

// The copy is made before the lock is released, so later writes or a Clear do not affect what the
// caller holds.
std::vector<ConsoleEntry> CaptureSink::entries() const {
  std::lock_guard lock(mutex_);
  return entries_;
}

void CaptureSink::Clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
}

int32_t CaptureSink::Count(ConsoleLevel level) const {
  std::lock_guard lock(mutex_);
  return static_cast<int32_t>(
      std::count_if(entries_.begin(), entries_.end(), [level](const ConsoleEntry& e) { return e.level == level; }));
}

// The match is case-sensitive, and an empty fragment matches any entry of the level.
bool CaptureSink::Contains(ConsoleLevel level, std::string_view fragment) const {
  std::lock_guard lock(mutex_);
  return std::any_of(entries_.begin(), entries_.end(), [&](const ConsoleEntry& e) {
    return e.level == level && e.message.find(fragment) != std::string::npos;
  });
}

}  // namespace Engine
