/*
 * Runs posted jobs on a fixed set of threads that share one locked queue. Each job gets a growing
 * number that stays in unfinished_ from Post until its worker has run and released it, which is
 * what WaitForPosted watches. Jobs run outside the lock, so they may post further jobs.
 */
#include "engine/async/ThreadPool.hpp"

#include <algorithm>

#include "engine/console/Console.hpp"
#include "support/Exceptions.hpp"

namespace Engine {

ThreadPool::ThreadPool(int32_t threadCount) {
  // A count of 0 or less still gives one worker, so posted jobs can run.
  for (int32_t i = 0; i < std::max(threadCount, 1); ++i) threads_.emplace_back([this] { Work(); });
}

ThreadPool::~ThreadPool() {
  std::deque<std::pair<uint64_t, std::function<void()>>> dropped;  // released outside the lock
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    dropped.swap(queue_);
  }
  jobReady_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void ThreadPool::Post(std::function<void()> job) {
  if (!job) return;
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    queue_.emplace_back(++lastSequence_, std::move(job));
    unfinished_.insert(lastSequence_);
  }
  jobReady_.notify_one();
}

void ThreadPool::WaitForPosted() {
  std::unique_lock lock(mutex_);
  uint64_t last = lastSequence_;
  // Numbers only grow, so the smallest unfinished one decides: with last at 5, {4, 6} keeps
  // waiting while {6, 7} ends the wait, as later posts don't count.
  jobDone_.wait(lock, [&] { return stopping_ || unfinished_.empty() || *unfinished_.begin() > last; });
}

void ThreadPool::Work() {
  while (true) {
    std::pair<uint64_t, std::function<void()>> job;
    {
      std::unique_lock lock(mutex_);
      jobReady_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      // Tested before the queue, so a stopping worker takes no further job.
      if (stopping_) return;
      job = std::move(queue_.front());
      queue_.pop_front();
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

}  // namespace Engine
