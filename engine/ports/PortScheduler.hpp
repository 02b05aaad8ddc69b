#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace Engine::Ports {

// When the SDK ports' callbacks arrive. Every callback goes through the main-thread queue, so it runs
// at a frame begin and never inside the call that caused it; the delays run on the engine's frame
// count and real clock, never on wall time, so runs repeat exactly. One per World; main thread only.
class PortScheduler {
 public:
  static PortScheduler& current();
  PortScheduler();
  ~PortScheduler();
  PortScheduler(const PortScheduler&) = delete;
  PortScheduler& operator=(const PortScheduler&) = delete;

  // Runs fn at the begin of the frame `frames` frames after the current one (1: the next frame; 0
  // counts as 1). Negative: never.
  void AfterFrames(int32_t frames, std::function<void()> fn);
  // Runs fn at the begin of the first frame whose real time is at least `seconds` past now.
  void AfterRealSeconds(double seconds, std::function<void()> fn);
  // Drops every pending callback (the ports shut down).
  void Clear();
  int32_t pendingCount() const { return static_cast<int32_t>(pending_.size()); }

 private:
  struct Pending {
    int32_t frame;     // due at the begin of this frame, or
    int64_t realNs;    // once the real clock reaches this (-1: not timed on it)
    std::function<void()> fn;
  };
  void PostDue();

  std::vector<Pending> pending_;
  int32_t framePoint_ = 0;
};

}  // namespace Engine::Ports
