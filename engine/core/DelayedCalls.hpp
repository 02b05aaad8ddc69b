#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Behaviour;
class Clocks;

// Invoke and InvokeRepeating: methods called by name on scaled time, checked in the routine phase
// after the routines. Each call is scheduled on its own; a repeating call keeps its cadence (the next
// due time is the last due time plus the rate).
class DelayedCalls {
 public:
  explicit DelayedCalls(const Clocks& clocks) : clocks_(clocks) {}

  // repeatNs < 0: once.
  void Schedule(Behaviour& host, std::string_view methodName, int64_t delayNs, int64_t repeatNs);
  void Cancel(const Behaviour& host);
  void Cancel(const Behaviour& host, std::string_view methodName);
  bool IsScheduled(const Behaviour& host) const;
  bool IsScheduled(const Behaviour& host, std::string_view methodName) const;
  void Clear() { calls_.clear(); }

  void RunDue();

 private:
  struct Call {
    Behaviour* host;
    std::string methodName;
    int64_t dueNs;
    int64_t repeatNs;
    bool cancelled = false;
  };
  void Drop(Call& call);

  const Clocks& clocks_;
  std::vector<Call> calls_;  // in scheduling order
};

}  // namespace Engine
