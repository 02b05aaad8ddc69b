/*
 * Hands a limited number of slots to waiters in arrival order, under one mutex. A wait takes a
 * slot at once when one is free and no live waiter is queued; otherwise it joins waiters_, and
 * Release passes its slot to the first live waiter without raising count_. A pool waiter's
 * continuation is then posted, while a task waiter moves to handed_ until ResumeHanded completes
 * it. Continuations run and tasks complete outside the lock, as they may call back into the
 * semaphore.
 */
#include "engine/async/AsyncSemaphore.hpp"

#include <algorithm>
#include <deque>
#include <mutex>
#include <vector>

#include "engine/async/AsyncErrors.hpp"
#include "engine/async/OnMainThread.hpp"
#include "engine/async/NextUpdate.hpp"
#include "engine/context/Context.hpp"
#include "engine/core/Errors.hpp"
#include "engine/core/World.hpp"
#include "engine/threads/ThreadPool.hpp"
#include "support/Exceptions.hpp"
#include "support/MainThread.hpp"

namespace Engine::detail {

// Shared with the scheduled hand-overs and the cancellation callbacks, so a semaphore may go while
// they are pending. Work posted from other threads holds it weakly, so a post that a closed queue
// drops on a worker releases nothing.
class SemaphoreState : public std::enable_shared_from_this<SemaphoreState> {
 public:
  SemaphoreState(int32_t initial, int32_t max)
      : count_(initial), max_(max), queue_(Context::Current().mainThreadQueue()) {
    if (World* world = World::currentOrNull()) {
      pool_ = world->sharedThreadPool();
      madeInWorld_ = true;
    }
  }

  void WaitOnPool(std::function<void()> continuation) {
    if (!madeInWorld_) throw Support::InvalidOperationException("A pool waiter needs the semaphore made in a World.");
    {
      std::lock_guard lock(mutex_);
      // waiters_ may still hold cancelled waits that are not dropped yet, so the test is for a
      // live waiter, not for an empty queue.
      if (!(count_ > 0 && FirstLive() == waiters_.end())) {
        waiters_.push_back({++lastWaiter_, nullptr, {}, {}, std::move(continuation)});
        return;
      }
      --count_;
    }
    continuation();
  }

  Task<void> WaitAsync(CancellationToken token) {
    SUPPORT_ASSERT_MAIN_THREAD();
    auto task = std::make_shared<TaskState<void>>();
    uint64_t id = 0;
    {
      std::lock_guard lock(mutex_);
      // A wait whose token is already cancelled is queued even when a slot is free, so it takes no
      // slot and ends through DropCancelled.
      if (count_ > 0 && FirstLive() == waiters_.end() && !token.IsCancellationRequested()) {
        --count_;
      } else {
        id = ++lastWaiter_;
        waiters_.push_back({id, task, token, {}, {}});
      }
    }
    // Ids start at 1, so 0 means the slot was taken above.
    if (id == 0) {
      task->TrySucceed();
      return TaskAccess::Make(std::move(task));
    }
    std::weak_ptr<SemaphoreState> weak = weak_from_this();
    CancellationRegistration registration = token.Register([queue = queue_, weak, id] {
      OnMainThread(queue, [weak, id] {
        if (auto self = weak.lock()) AtNextUpdate([self, id] { self->DropCancelled(id); });
      });
    });
    std::lock_guard lock(mutex_);
    // Release may have moved the waiter to handed_ since the first lock. The loop then finds
    // nothing, and a later cancellation finds no such id in waiters_ either.
    for (Waiter& waiter : waiters_)
      if (waiter.id == id) waiter.registration = registration;
    return TaskAccess::Make(std::move(task));
  }

  // The slot goes to the first queued waiter whose wait is not cancelled.
  void Release() {
    std::function<void()> poolContinuation;  // posted outside the lock
    {
      std::lock_guard lock(mutex_);
      auto next = FirstLive();
      if (next == waiters_.end()) {
        // Checked before the increment, so a refused call changes nothing: with max 2 and nobody
        // waiting, releases take the count from 0 to 1 to 2, and the next throws.
        if (count_ >= max_) throw SemaphoreFullError();
        ++count_;
        return;
      }
      poolContinuation = std::move(next->poolContinuation);
      // Leaving waiters_ and entering handed_ happen under one lock, so a cancellation arriving
      // afterwards cannot take the slot back.
      if (!poolContinuation) handed_.push_back(std::move(*next));
      waiters_.erase(next);
    }
    if (poolContinuation) {
      if (auto pool = pool_.lock()) pool->Post(std::move(poolContinuation));
      return;
    }
    std::weak_ptr<SemaphoreState> weak = weak_from_this();
    OnMainThread(queue_, [weak] {
      if (auto self = weak.lock()) AtNextUpdate([self] { self->ResumeHanded(); });
    });
  }

  int32_t count() const {
    std::lock_guard lock(mutex_);
    return count_;
  }

 private:
  struct Waiter {
    uint64_t id;
    std::shared_ptr<TaskState<void>> task;
    CancellationToken token;
    CancellationRegistration registration;
    std::function<void()> poolContinuation;  // set for a pool waiter, which has no task
  };

  std::deque<Waiter>::iterator FirstLive() {
    return std::find_if(waiters_.begin(), waiters_.end(),
                        [](const Waiter& w) { return !w.token.IsCancellationRequested(); });
  }

  // Takes everything handed over so far: after two releases before an update, the first call
  // completes both waiters and the second finds the list empty.
  void ResumeHanded() {
    std::vector<Waiter> ready;
    {
      std::lock_guard lock(mutex_);
      ready.assign(std::make_move_iterator(handed_.begin()), std::make_move_iterator(handed_.end()));
      handed_.clear();
    }
    for (Waiter& waiter : ready) {
      waiter.registration.Dispose();
      waiter.task->TrySucceed();
    }
  }

  void DropCancelled(uint64_t id) {
    std::shared_ptr<TaskState<void>> task;
    {
      std::lock_guard lock(mutex_);
      auto it = std::find_if(waiters_.begin(), waiters_.end(), [id](const Waiter& w) { return w.id == id; });
      // Already handed a slot, or dropped before.
      if (it == waiters_.end()) return;
      task = std::move(it->task);
      waiters_.erase(it);
    }
    task->TryComplete(TaskStatus::Canceled);
  }

  mutable std::mutex mutex_;
  int32_t count_;
  const int32_t max_;
  std::deque<Waiter> waiters_;
  // Waiters that own a slot but whose tasks are not completed yet; count_ does not show these
  // slots as free.
  std::vector<Waiter> handed_;
  uint64_t lastWaiter_ = 0;
  std::shared_ptr<MainThreadQueue> queue_;
  std::weak_ptr<ThreadPool> pool_;
  // Tells a semaphore made without a World, where WaitOnPool throws, from one whose pool_ has
  // expired.
  bool madeInWorld_ = false;
};

}  // namespace Engine::detail

namespace Engine {

AsyncSemaphore::AsyncSemaphore(int32_t initial, int32_t max) {
  // Tested first, so initial is compared with a valid maximum.
  if (max < 1) throw ArgumentError("The maximum count must be at least 1.", "max");
  if (initial < 0 || initial > max) throw ArgumentError("The initial count must be between 0 and the maximum.", "initial");
  state_ = std::make_shared<detail::SemaphoreState>(initial, max);
}

AsyncSemaphore::~AsyncSemaphore() = default;

Task<void> AsyncSemaphore::WaitAsync(CancellationToken token) { return state_->WaitAsync(std::move(token)); }

void AsyncSemaphore::WaitOnPool(std::function<void()> continuation) { state_->WaitOnPool(std::move(continuation)); }

void AsyncSemaphore::Release() { state_->Release(); }

int32_t AsyncSemaphore::CurrentCount() const { return state_->count(); }

}  // namespace Engine
