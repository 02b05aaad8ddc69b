#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <set>
#include <thread>
#include <utility>
#include <vector>

namespace Engine {

// A small pool of worker threads of our own, one per engine context (made on the first
// Async::RunOnPool). Jobs start in post order. Destruction drops the jobs not started yet and joins
// the workers, so no worker outlives its engine context.
class ThreadPool {
 public:
  explicit ThreadPool(int32_t threadCount);
  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;
  ~ThreadPool();

  // Any thread. An exception leaving the job is written to the console.
  void Post(std::function<void()> job);
  // Blocks until every job posted before the call has finished: deterministic mode's frame-begin wait.
  void WaitForPosted();
  int32_t threadCount() const { return static_cast<int32_t>(threads_.size()); }

 private:
  void Work();

  std::mutex mutex_;
  std::condition_variable jobReady_;
  std::condition_variable jobDone_;
  std::deque<std::pair<uint64_t, std::function<void()>>> queue_;
  std::set<uint64_t> unfinished_;  // queued or running
  uint64_t lastSequence_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace Engine
