#include "engine/threads/ThreadPool.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <utility>

#include "engine/console/Console.hpp"
#include "support/Exceptions.hpp"

namespace Engine {
namespace {

// A worker that ran out of jobs, and a loop caller waiting for its helpers, spin this long before they
// sleep: the chunks of a parallel loop follow each other closely, and a wake-up costs more than a chunk.
constexpr auto kSpinBeforeSleep = std::chrono::microseconds(50);

// Calls done() until it is true or kSpinBeforeSleep has passed; gives its last answer.
template <class Done>
bool SpinUntil(const Done& done) {
  auto until = std::chrono::steady_clock::now() + kSpinBeforeSleep;
  for (int32_t round = 0;; ++round) {
    if (done()) return true;
    if ((round & 63) == 63 && std::chrono::steady_clock::now() >= until) return done();
  }
}

}  // namespace

ThreadPool::ThreadPool(int32_t threadCount) : minThreads_(std::max(threadCount, 1)) {}

ThreadPool::~ThreadPool() {
  std::deque<std::pair<uint64_t, std::function<void()>>> dropped;  // released outside the lock
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    dropped.swap(queue_);
  }
  jobReady_.notify_all();
  jobDone_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void ThreadPool::Post(std::function<void()> job) {
  if (!job) return;
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    StartWorkersLocked();
    queue_.emplace_back(++lastSequence_, std::move(job));
    queued_.fetch_add(1, std::memory_order_release);
    unfinished_.insert(lastSequence_);
  }
  jobReady_.notify_one();
}

void ThreadPool::WaitForPosted() {
  std::unique_lock lock(mutex_);
  uint64_t last = lastSequence_;
  jobDone_.wait(lock, [&] { return stopping_ || unfinished_.empty() || *unfinished_.begin() > last; });
}

int32_t ThreadPool::minThreads() const {
  std::lock_guard lock(mutex_);
  return minThreads_;
}

bool ThreadPool::SetMinThreads(int32_t count) {
  if (count < 1) return false;
  std::lock_guard lock(mutex_);
  if (count <= minThreads_) return true;
  minThreads_ = count;
  if (!threads_.empty() && !stopping_) StartWorkersLocked();
  return true;
}

int32_t ThreadPool::threadCount() const {
  std::lock_guard lock(mutex_);
  return static_cast<int32_t>(threads_.size());
}

void ThreadPool::StartWorkersLocked() {
  while (static_cast<int32_t>(threads_.size()) < minThreads_) threads_.emplace_back([this] { Work(); });
}

void ThreadPool::Work() {
  while (true) {
    std::pair<uint64_t, std::function<void()>> job;
    SpinUntil([this] { return queued_.load(std::memory_order_acquire) > 0; });
    {
      std::unique_lock lock(mutex_);
      jobReady_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      job = std::move(queue_.front());
      queue_.pop_front();
      queued_.fetch_sub(1, std::memory_order_relaxed);
    }
    try {
      job.second();
    } catch (...) {
      auto error = Support::ExceptionRef::Current();
      if (!error.get()) error = Support::ExceptionRef::Make<Support::Exception>("Unknown exception");
      Console::Exception(error);
    }
    job.second = nullptr;  // its captures go before the job counts as finished
    {
      std::lock_guard lock(mutex_);
      unfinished_.erase(job.first);
    }
    jobDone_.notify_all();
  }
}

namespace {

// A counter on a cache line of its own, so that threads writing other counters do not slow it.
struct alignas(64) Counter {
  std::atomic<int64_t> value{0};
};

// Shared by the caller and its helpers; a helper that starts after the loop closed touches nothing.
struct LoopState {
  std::mutex mutex;
  std::condition_variable helperLeft;
  const std::function<void(int32_t)>* body = nullptr;
  int64_t begin = 0;
  int64_t end = 0;
  int64_t chunkSize = 1;
  std::atomic<bool> failed{false};
  std::exception_ptr firstError;
  std::atomic<int32_t> activeHelpers{0};  // changed under mutex; read without it while spinning
  bool closed = false;
  Counter next;
  // Per participant (the caller first, then each helper): the iterations it ended without an
  // exception. Only its participant writes a counter.
  std::vector<Counter> finished;

  void RunIterations(size_t participant) {
    int64_t known = 0;  // iterations known to have ended
    std::atomic<int64_t>& mine = finished[participant].value;
    while (!failed.load(std::memory_order_acquire)) {
      int64_t i = next.value.fetch_add(1, std::memory_order_relaxed);
      if (i >= end || !AwaitChunkOf(i, known)) return;
      try {
        (*body)(static_cast<int32_t>(i));
        mine.store(mine.load(std::memory_order_relaxed) + 1, std::memory_order_release);
      } catch (...) {
        std::lock_guard lock(mutex);
        if (!firstError) firstError = std::current_exception();
        failed.store(true, std::memory_order_release);
      }
    }
  }

  // Waits until every iteration of the chunks before i's has ended; false when one failed. The wait
  // is for iterations already running on other threads, so it is short. Once an iteration of a chunk
  // has ended, every iteration before the chunk has: the ended count tells when they all have.
  bool AwaitChunkOf(int64_t i, int64_t& known) {
    int64_t before = (i - begin) / chunkSize * chunkSize;
    for (int32_t round = 1; known < before; ++round) {
      if (failed.load(std::memory_order_acquire)) return false;
      if ((round & 63) == 0) std::this_thread::yield();
      known = 0;
      for (const Counter& counter : finished) known += counter.value.load(std::memory_order_acquire);
    }
    return !failed.load(std::memory_order_acquire);
  }
};

// The loop of both ParallelFor forms; chunkSize >= 1.
void RunLoop(ThreadPool& pool, int32_t begin, int32_t end, int64_t chunkSize, int32_t maxDegree,
             const std::function<void(int32_t)>& body) {
  if (begin >= end) return;
  int64_t count = static_cast<int64_t>(end) - begin;
  int32_t degree = maxDegree < 1 ? pool.minThreads() + 1 : maxDegree;
  int64_t helpers = std::min<int64_t>(degree - 1, count - 1);
  auto state = std::make_shared<LoopState>();
  state->body = &body;
  state->begin = begin;
  state->end = end;
  state->chunkSize = chunkSize;
  state->next.value = begin;
  state->finished = std::vector<Counter>(static_cast<size_t>(helpers + 1));
  for (int64_t h = 0; h < helpers; ++h)
    pool.Post([state, participant = static_cast<size_t>(h + 1)] {
      {
        std::lock_guard lock(state->mutex);
        if (state->closed) return;
        ++state->activeHelpers;
      }
      state->RunIterations(participant);
      std::lock_guard lock(state->mutex);
      --state->activeHelpers;
      state->helperLeft.notify_all();
    });
  state->RunIterations(0);
  SpinUntil([&] { return state->activeHelpers.load(std::memory_order_acquire) == 0; });
  std::unique_lock lock(state->mutex);
  state->closed = true;
  state->helperLeft.wait(lock, [&] { return state->activeHelpers == 0; });
  // The error leaves the state here: a helper job that never ran may free the state on its thread later.
  if (state->firstError) std::rethrow_exception(std::exchange(state->firstError, nullptr));
}

}  // namespace

void ThreadPool::ParallelFor(int32_t begin, int32_t end, int32_t maxDegree,
                             const std::function<void(int32_t)>& body) {
  RunLoop(*this, begin, end, std::max<int64_t>(static_cast<int64_t>(end) - begin, 1), maxDegree, body);
}

void ThreadPool::ParallelForInChunks(int32_t begin, int32_t end, int32_t chunkSize, int32_t maxDegree,
                                     const std::function<void(int32_t)>& body) {
  RunLoop(*this, begin, end, std::max(chunkSize, 1), maxDegree, body);
}

}  // namespace Engine
