#pragma once
#include <atomic>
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

// A small pool of worker threads of our own, owned by the World (engine/core). Workers start on the
// first job, so a World that never uses the pool costs no thread. Jobs start in post order.
// Destruction drops the jobs not started yet and joins the workers, so no worker outlives its World.
// Every member is safe from any thread.
class ThreadPool {
 public:
  // The pool grows to threadCount workers (at least 1) on its first job.
  explicit ThreadPool(int32_t threadCount);
  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;
  ~ThreadPool();

  // An exception leaving the job is written to the console. Dropped once destruction has begun.
  void Post(std::function<void()> job);
  // Blocks until every job posted before the call has finished: deterministic mode's frame-begin wait.
  void WaitForPosted();
  // The number of workers the pool keeps (started or still to start on the first job).
  int32_t minThreads() const;
  // Grows the pool to count workers; never shrinks it. False (and nothing changes) for count < 1.
  bool SetMinThreads(int32_t count);
  // Workers running now (0 before the first job).
  int32_t threadCount() const;

  // Runs body(i) for every i in [begin, end) on the calling thread and on up to maxDegree - 1 pool
  // workers (maxDegree < 1: every worker), and returns when every started iteration has ended. After
  // an iteration throws, no new one starts; the first exception is rethrown. Safe from a pool worker:
  // the caller never waits for a helper that has not started, so a busy pool cannot deadlock it.
  void ParallelFor(int32_t begin, int32_t end, int32_t maxDegree, const std::function<void(int32_t)>& body);
  // ParallelFor as one loop per chunk of chunkSize indexes (the last may be shorter), one chunk after
  // the other: every iteration of a chunk has ended before the first of the next starts. The helpers
  // stay from chunk to chunk, so a chunk costs no hand-over to a worker. After an iteration throws, no
  // new one starts in any chunk; the first exception is rethrown. chunkSize < 1 counts as 1.
  void ParallelForInChunks(int32_t begin, int32_t end, int32_t chunkSize, int32_t maxDegree,
                           const std::function<void(int32_t)>& body);

 private:
  void Work();
  void StartWorkersLocked();

  mutable std::mutex mutex_;
  std::condition_variable jobReady_;
  std::condition_variable jobDone_;
  std::deque<std::pair<uint64_t, std::function<void()>>> queue_;
  std::atomic<int32_t> queued_{0};  // queue_'s size, for the spin of an idle worker
  std::set<uint64_t> unfinished_;  // queued or running
  uint64_t lastSequence_ = 0;
  int32_t minThreads_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace Engine
