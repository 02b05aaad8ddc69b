/*
 * Checks a semaphore whose waiters queue in one line, whether they are main-loop tasks or pool
 * callbacks. A free slot is taken at once, while a released one goes to the first waiter: tasks
 * resume in the next Update continuations, pool callbacks on a worker. Holder never releases its
 * slot, so each test calls Release on its behalf. Many checks therefore come in pairs, one before
 * Step and one after.
 */
#include "engine/async/AsyncSemaphore.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/async/AsyncErrors.hpp"
#include "engine/async/CancellationSource.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "tests/engine/async/AsyncTest.hpp"

namespace Engine {
namespace {

using Testing::Resume;

// Takes the slot and logs that it got it; the test releases it.
Task<void> Holder(AsyncSemaphore* semaphore, std::string name, std::vector<std::string>* order) {
  // With a free slot this does not suspend, so the name is logged before the call to Holder
  // returns.
  co_await semaphore->WaitAsync();
  order->push_back(name);
}

class Releaser : public Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Tests", typeName = "Releaser";
  std::function<void()> action;
  void Update() override {
    // The action is taken out before it runs, so it runs once and not again in later frames.
    if (auto run = std::exchange(action, nullptr)) run();
  }
};

class Semaphores : public Testing::AsyncTest {
 protected:
  std::vector<std::string> order;
};

TEST_F(Semaphores, AFreeSlotIsTakenAtOnce) {
  AsyncSemaphore semaphore(2, 2);
  EXPECT_TRUE(semaphore.WaitAsync().IsCompleted());
  EXPECT_TRUE(semaphore.WaitAsync().IsCompleted());
  // The count is the number of free slots, so it reaches 0 after two waits and the third has to
  // queue.
  EXPECT_EQ(semaphore.CurrentCount(), 0);
  EXPECT_FALSE(semaphore.WaitAsync().IsCompleted());
}

TEST_F(Semaphores, ReleaseHandsTheSlotToWaitersInFifoOrderAtTheNextUpdateContinuation) {
  AsyncSemaphore semaphore;
  Holder(&semaphore, "first", &order).Forget();
  Holder(&semaphore, "second", &order).Forget();
  Holder(&semaphore, "third", &order).Forget();
  EXPECT_EQ(order, (std::vector<std::string>{"first"}));

  semaphore.Release();
  EXPECT_EQ(order.size(), 1u);  // not inside Release
  Step();
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
  std::vector<Resume> log;
  Testing::Mark(semaphore.WaitAsync(), &log).Forget();  // queues behind "third"
  // Two releases in one frame serve two waiters, "third" and then the marked wait, both in frame
  // 2.
  semaphore.Release();
  semaphore.Release();
  Step();
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "third"}));
  EXPECT_EQ(log, (std::vector<Resume>{{2, "Update"}}));
  // A slot handed to a waiter never goes back into the count, so it stays at 0 after three
  // releases.
  EXPECT_EQ(semaphore.CurrentCount(), 0);
}

TEST_F(Semaphores, AReleaseInTheUpdateHookHandsOverInThatFramesContinuations) {
  AsyncSemaphore semaphore(0, 1);
  std::vector<Resume> log;
  Testing::Mark(semaphore.WaitAsync(), &log).Forget();
  StepFrames(2);
  // The release happens inside frame 3's Update hook. The waiter resumes in frame 3 too, because
  // the Update continuations run after the hook.
  GameObject::Create("R")->AddComponent<Releaser>()->action = [&] { semaphore.Release(); };
  Step();
  EXPECT_EQ(log, (std::vector<Resume>{{3, "Update"}}));
}

TEST_F(Semaphores, ReleasingAboveTheMaximumThrows) {
  AsyncSemaphore semaphore(1, 1);
  EXPECT_THROW(semaphore.Release(), SemaphoreFullError);
  EXPECT_THROW(semaphore.Release(), Support::InvalidOperationException);
  // A refused release leaves the count as it was.
  EXPECT_EQ(semaphore.CurrentCount(), 1);
}

TEST_F(Semaphores, RejectsCountsOutOfRange) {
  struct Case {
    int32_t initial, max;
  };
  // The maximum must be at least 1 and the initial count must lie between 0 and the maximum. The
  // cases break this with a zero maximum, a negative count, a count above the maximum and a
  // negative maximum.
  for (Case c : {Case{0, 0}, Case{-1, 1}, Case{2, 1}, Case{1, -3}})
    EXPECT_THROW(AsyncSemaphore(c.initial, c.max), ArgumentError) << c.initial << "/" << c.max;
  EXPECT_NO_THROW(AsyncSemaphore(0, 3));
}

TEST_F(Semaphores, ACancelledWaiterLeavesTheQueueAtTheNextUpdateAndNeverGetsTheSlot) {
  AsyncSemaphore semaphore;
  CancellationSource source;
  Holder(&semaphore, "holder", &order).Forget();
  Task<void> canceled = semaphore.WaitAsync(source.Token());
  Holder(&semaphore, "next", &order).Forget();
  source.Cancel();
  EXPECT_FALSE(canceled.IsCompleted());  // never inside Cancel
  semaphore.Release();  // skips the cancelled waiter
  Step();
  EXPECT_TRUE(canceled.IsCanceled());
  EXPECT_EQ(order, (std::vector<std::string>{"holder", "next"}));
  // Already cancelled at the call: it ends at the next check, the free slot untouched.
  semaphore.Release();
  // The release above found no waiter, so the count is now 1. A wait with a cancelled token must
  // not take that slot, even for a moment before the check.
  CancellationSource early;
  early.Cancel();
  Task<void> late = semaphore.WaitAsync(early.Token());
  EXPECT_FALSE(late.IsCompleted());
  Step();
  EXPECT_TRUE(late.IsCanceled());
  EXPECT_EQ(semaphore.CurrentCount(), 1);
}

TEST_F(Semaphores, ReleaseFromAnotherThreadHandsOverOnTheMainLoop) {
  AsyncSemaphore semaphore(0, 1);
  std::vector<Resume> log;
  Testing::Mark(semaphore.WaitAsync(), &log).Forget();
  std::thread worker([&] { semaphore.Release(); });
  // Joining first makes sure that the release has happened, so the empty log shows that the waiter
  // did not resume on the worker thread.
  worker.join();
  EXPECT_TRUE(log.empty());
  Step();
  EXPECT_EQ(log, (std::vector<Resume>{{1, "Update"}}));
}

TEST_F(Semaphores, WaitersOutliveTheirSemaphoreWithoutCrashing) {
  // Declared outside the block so that the task is still there to check after the semaphore is
  // destroyed.
  Task<void> waiting;
  {
    AsyncSemaphore semaphore(0, 1);
    waiting = semaphore.WaitAsync();
    semaphore.Release();
  }
  Step();  // the hand-over scheduled before the semaphore went still completes
  EXPECT_TRUE(waiting.IsCompleted());
}

TEST_F(Semaphores, PoolWaitersParkWithoutBlockingAndResumeOnPoolWorkersInFifoOrder) {
  AsyncSemaphore semaphore;
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::string> resumed;
  std::vector<std::thread::id> threads;
  auto note = [&](std::string name) {
    // Callbacks run on pool threads, so both lists are filled under the lock and keep matching
    // indexes. Notifying under the same lock means the waiting test cannot move on before the
    // callback has finished its entry.
    std::lock_guard lock(mutex);
    resumed.push_back(std::move(name));
    threads.push_back(std::this_thread::get_id());
    changed.notify_all();
  };
  semaphore.WaitOnPool([&] { note("first"); });  // free: at once, on the caller
  semaphore.WaitOnPool([&] { note("second"); });
  Holder(&semaphore, "main", &order).Forget();
  semaphore.WaitOnPool([&] { note("third"); });
  // Reading without the lock is fine here: the first callback ran on this thread, and the others
  // cannot run until a release.
  EXPECT_EQ(resumed, (std::vector<std::string>{"first"}));
  EXPECT_EQ(threads[0], std::this_thread::get_id());

  auto waitFor = [&](size_t count) {
    std::unique_lock lock(mutex);
    // The predicate covers a callback that finished before the wait began. The five second limit
    // turns a lost hand-over into a failed assertion instead of a hang.
    return changed.wait_for(lock, std::chrono::seconds(5), [&] { return resumed.size() >= count; });
  };
  semaphore.Release();  // to "second", on a pool worker
  ASSERT_TRUE(waitFor(2));
  EXPECT_NE(threads[1], std::this_thread::get_id());
  semaphore.Release();  // to the main-thread waiter, which is next in line
  Step();
  EXPECT_EQ(order, (std::vector<std::string>{"main"}));
  // "third" is still queued, because the main-loop task now holds the only slot.
  EXPECT_EQ(resumed.size(), 2u);
  semaphore.Release();
  ASSERT_TRUE(waitFor(3));
  EXPECT_EQ(resumed, (std::vector<std::string>{"first", "second", "third"}));
}

}  // namespace
}  // namespace Engine
