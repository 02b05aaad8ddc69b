#pragma once
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace Engine {

// Work handed to the main thread from any thread. The frame loop drains it once per frame; work
// posted while a drain runs waits for the next one. A closed queue drops what is posted to it, so a
// worker that outlives its engine context cannot run code in the next one.
class MainThreadQueue {
 public:
  void Post(std::function<void()> fn);
  // Runs what was posted before the call, in post order, on the calling thread. An exception leaving
  // one item is written to the console and the rest still run. Returns the number run.
  int32_t Drain();
  int32_t pendingCount() const;
  // Drops the pending work and refuses later posts.
  void Close();
  bool closed() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
  bool closed_ = false;
};

}  // namespace Engine
