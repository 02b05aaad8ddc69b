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
#include "engine/async/PhaseWaiter.hpp"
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
// points run; every live task frame; the unobserved-exception handler; the jobs on the World's
// ThreadPool. When the context ends (with its World), frames still suspended are destroyed without
// resuming anything.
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
  // The same for a waiter, whose block the runtime keeps alive while it is listed. Every wait of a
  // phase, of either kind, is asked in the order scheduled.
  void Schedule(Async::Phase phase, PhaseWaiter& waiter, std::shared_ptr<void> block);

  // An empty handler restores the default, which writes the exception to the console.
  void SetUnobservedHandler(std::function<void(const Support::ExceptionRef&)> handler);
  void ReportUnobserved(const Support::ExceptionRef& error);

  // Runs work on a pool thread; completion then runs on the main thread, from the main-thread queue.
  // Completions delivered by one drain of the queue run in start order.
  void RunOnPool(std::function<void()> work, std::function<void()> completion);
  // The same for work that finishes later than it returns: start gets the finish call, which any
  // thread makes once when the work is done (later calls do nothing); completion then runs as above.
  void StartOnPool(std::function<void(std::function<void()> finish)> start, std::function<void()> completion);

 private:
  void RunPhase(Async::Phase phase);
  void DeliverFinishedPoolJobs();
  void WaitForWorkers();

  std::shared_ptr<RuntimeLink> link_;
  World* world_;
  std::vector<int32_t> framePointIds_;
  // The waits of one phase, linked through their own blocks, first scheduled first.
  struct WaitList {
    PhaseWaiter* head = nullptr;
    PhaseWaiter* tail = nullptr;
  };
  std::array<WaitList, Async::kPhaseCount> waits_;
  FrameNode frames_;  // the list's sentinel
  std::function<void(const Support::ExceptionRef&)> unobservedHandler_;
  std::shared_ptr<ThreadPool> pool_;  // the World's; an own one in a context without a World
  struct PoolJob {
    std::function<void()> completion;
    std::shared_ptr<std::atomic<bool>> finished;
  };
  std::map<uint64_t, PoolJob> poolJobs_;  // by start order
  uint64_t lastPoolJob_ = 0;
  bool tearingDown_ = false;
};

}  // namespace Engine::detail
