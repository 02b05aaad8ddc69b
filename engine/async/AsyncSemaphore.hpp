#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/async/CancellationToken.hpp"
#include "engine/async/Task.hpp"

namespace Engine {

namespace detail {
class SemaphoreState;
}

// Limits how many holders may run at once. WaitAsync and WaitOnPool take a free slot at once, else
// queue in one FIFO order; Release hands the slot to the next waiter, which resumes in the next
// update-phase continuation on the main loop (WaitAsync) or on a worker of the World's pool
// (WaitOnPool). Thread-safe: Release and WaitOnPool may come from any thread; WaitAsync is main
// thread only, since its task is. Waiters still queued when the semaphore goes stay pending.
class AsyncSemaphore {
 public:
  // Throws ArgumentError unless 0 <= initial <= max and max >= 1.
  explicit AsyncSemaphore(int32_t initial = 1, int32_t max = 1);
  AsyncSemaphore(const AsyncSemaphore&) = delete;
  AsyncSemaphore& operator=(const AsyncSemaphore&) = delete;
  ~AsyncSemaphore();

  // A cancelled wait leaves the queue at the next update-phase continuation, with
  // OperationCanceledError; a wait already handed a slot completes normally.
  Task<void> WaitAsync(CancellationToken token = {});
  // Parks continuation until a slot is free, without blocking the caller: with a free slot (and no
  // one queued) it runs at once on the calling thread, else it is posted to the pool of the World
  // that was current when the semaphore was made, once Release hands it the slot. Dropped when that
  // pool has gone. Throws InvalidOperationException when the semaphore was made without a World.
  void WaitOnPool(std::function<void()> continuation);
  // Throws SemaphoreFullError when no waiter is queued and every slot is free already.
  void Release();
  int32_t CurrentCount() const;

 private:
  std::shared_ptr<detail::SemaphoreState> state_;
};

}  // namespace Engine
