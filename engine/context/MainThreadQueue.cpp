/*
 * Collects work under a mutex and runs it in batches outside it; closing is permanent and empties
 * the queue.
 */
#include "engine/context/MainThreadQueue.hpp"

#include "engine/console/Console.hpp"

namespace Engine {

void MainThreadQueue::Post(std::function<void()> fn) {
  if (!fn) return;
  std::lock_guard lock(mutex_);
  if (!closed_) pending_.push_back(std::move(fn));
}

int32_t MainThreadQueue::Drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    // Taking the whole batch lets items run unlocked, so an item may call Post without deadlock;
    // its work lands in pending_ for the next drain.
    batch.swap(pending_);
  }
  for (auto& fn : batch) {
    try {
      fn();
    } catch (...) {
      Console::Exception(Support::ExceptionRef::Current());
    }
  }
  // Items that threw are counted too.
  return static_cast<int32_t>(batch.size());
}

int32_t MainThreadQueue::pendingCount() const {
  std::lock_guard lock(mutex_);
  return static_cast<int32_t>(pending_.size());
}

void MainThreadQueue::Close() {
  std::vector<std::function<void()>> dropped;  // released after the lock: captures may do anything
  std::lock_guard lock(mutex_);
  closed_ = true;
  dropped.swap(pending_);
}

bool MainThreadQueue::closed() const {
  std::lock_guard lock(mutex_);
  return closed_;
}

}  // namespace Engine
