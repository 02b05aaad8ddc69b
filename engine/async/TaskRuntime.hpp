#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <map>
#include <vector>

#include "engine/async/FrameNode.hpp"
#include "engine/async/Phase.hpp"
#include "support/ExceptionRef.hpp"

namespace Engine {
class Clocks;
class ThreadPool;
class World;
}  // namespace Engine

namespace Engine::detail {

class TaskRuntime;

// Lets task states outlive their runtime: the pointer is cleared when the runtime goes.
struct RuntimeLink {
  TaskRuntime* runtime = nullptr;
};

// The tasks of one engine context: the waits of each continuation phase, which the World's frame
// points run; every live task frame; the unobserved-exception handler; the worker pool. When the
// context ends (with its World), frames still suspended are destroyed without resuming anything.
// Main thread only.
class TaskRuntime {
 public:
  static TaskRuntime& Current();

  TaskRuntime();
  TaskRuntime(const TaskRuntime&) = delete;
  TaskRuntime& operator=(const TaskRuntime&) = delete;
  ~TaskRuntime();

  const std::shared_ptr<RuntimeLink>& link() const { return link_; }
  bool tearingDown() const { return tearingDown_; }

  void AddFrame(FrameNode& node);
  void RemoveFrame(FrameNode& node);

  // The World this runtime's frame points belong to; throws InvalidOperationException without one.
  World& world() const;
  const Clocks& clocks() const;
  // The poll runs at each occurrence of the phase, starting with the next one, until it returns true.
  // Polls added while the phase runs wait for its next occurrence.
  void Schedule(Async::Phase phase, std::function<bool()> poll);
  // The same, keeping owner alive while the poll is scheduled (a poll that holds a plain pointer into
  // owner allocates nothing).
  void Schedule(Async::Phase phase, std::function<bool()> poll, std::shared_ptr<void> owner);

  // An empty handler restores the default, which writes the exception to the console.
  void SetUnobservedHandler(std::function<void(const Support::ExceptionRef&)> handler);
  void ReportUnobserved(const Support::ExceptionRef& error);

  // Runs work on a pool thread; completion then runs on the main thread, from the main-thread queue.
  // Completions delivered by one drain of the queue run in start order.
  void RunOnPool(std::function<void()> work, std::function<void()> completion);

 private:
  void RunPhase(Async::Phase phase);
  void DeliverFinishedPoolJobs();
  void WaitForWorkers();

  std::shared_ptr<RuntimeLink> link_;
  World* world_;
  std::vector<int32_t> framePointIds_;
  struct Wait {
    std::function<bool()> poll;
    std::shared_ptr<void> owner;
  };
  std::array<std::vector<Wait>, Async::kPhaseCount> waits_;
  // One emptied vector per phase, so that running a phase allocates nothing once warm.
  std::array<std::vector<Wait>, Async::kPhaseCount> spareWaits_;
  FrameNode frames_;  // the list's sentinel
  std::function<void(const Support::ExceptionRef&)> unobservedHandler_;
  std::unique_ptr<ThreadPool> pool_;
  struct PoolJob {
    std::function<void()> completion;
    std::shared_ptr<std::atomic<bool>> finished;
  };
  std::map<uint64_t, PoolJob> poolJobs_;  // by start order
  uint64_t lastPoolJob_ = 0;
  bool tearingDown_ = false;
};

}  // namespace Engine::detail
