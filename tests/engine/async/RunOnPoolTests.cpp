/*
 * Sends work to pool threads and checks that its outcome comes back on the main thread at the
 * start of a frame. The first fixture keeps the base configuration, in which a frame waits for the
 * jobs started before it, so a single Step is enough to see results in start order. The second
 * turns determinism off, and there frames pass while a job is still running.
 */
#include "engine/async/RunOnPool.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/async/AsyncErrors.hpp"
#include "tests/engine/async/AsyncTest.hpp"

namespace Engine {
namespace {

using Testing::Resume;

class RunOnPool : public Testing::AsyncTest {};

// Drops the result so that a job of any type can be passed to Mark as a Task<void>.
template <class T>
Task<void> Done(Task<T> task) {
  co_await task;
}

// The append happens when the await resumes, so the vector shows the order of delivery, not the
// order in which the workers finished.
Task<void> Record(Task<int32_t> job, std::vector<int32_t>* delivered) { delivered->push_back(co_await job); }

TEST_F(RunOnPool, RunsOffTheMainThreadAndCompletesAtTheNextFrameBegin) {
  std::thread::id main = std::this_thread::get_id();
  Task<std::thread::id> job = Async::RunOnPool([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // slower than the frame: it is waited for
    return std::this_thread::get_id();
  });
  std::vector<Resume> log;
  Testing::Mark(Done(job), &log).Forget();
  EXPECT_FALSE(job.IsCompleted());
  Step();
  ASSERT_TRUE(job.IsCompleted());
  EXPECT_NE(job.Result(), main);
  EXPECT_EQ(log, (std::vector<Resume>{{1, "FrameBegin"}}));  // delivered by the main-thread queue
}

TEST_F(RunOnPool, EveryJobOfAFrameIsDeliveredInTheNextOneInStartOrder) {
  std::vector<int32_t> delivered;
  for (int32_t i = 0; i < 8; ++i) {
    // Later jobs finish first.
    Record(Async::RunOnPool([i] {
             // Job 0 sleeps 16 ms and job 7 only 2 ms, so delivery by finishing time would tend to
             // give the reverse of the expected 0 to 7.
             std::this_thread::sleep_for(std::chrono::milliseconds(2 * (8 - i)));
             return i;
           }),
           &delivered)
        .Forget();
  }
  EXPECT_TRUE(delivered.empty());
  Step();
  EXPECT_EQ(delivered, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(RunOnPool, AThrowingJobFaultsAndACancelledOneCancels) {
  Task<void> failing = Async::RunOnPool([] { throw std::runtime_error("job failed"); });
  // The return type is spelled out because the body only throws, which would otherwise deduce void
  // and not match Task<int32_t>.
  Task<int32_t> canceled = Async::RunOnPool([]() -> int32_t { throw Support::OperationCanceledException(); });
  // Move-only work is accepted.
  Task<int32_t> moved = Async::RunOnPool([owned = std::make_unique<int32_t>(4)] { return *owned; });
  Step();
  EXPECT_THROW(failing.Result(), std::runtime_error);
  EXPECT_TRUE(canceled.IsCanceled());
  EXPECT_EQ(moved.Result(), 4);
}

class RunOnPoolLive : public Testing::AsyncTest {
 protected:
  WorldConfig MakeConfig() override {
    WorldConfig config = AsyncTest::MakeConfig();
    config.deterministic = false;
    return config;
  }
};

TEST_F(RunOnPoolLive, FramesDoNotWaitForWorkers) {
  // The job holds its own share of the flag, so the flag lives as long as the worker polls it. The
  // job cannot finish before the store below, which makes the check after three frames independent
  // of timing.
  auto release = std::make_shared<std::atomic<bool>>(false);
  Task<int32_t> job = Async::RunOnPool([release] {
    while (!release->load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return 1;
  });
  StepFrames(3);  // would never return if frames waited
  EXPECT_FALSE(job.IsCompleted());
  release->store(true);
  // Without the wait for workers, the frame that delivers the result is not fixed, so the test
  // steps until it arrives.
  EXPECT_TRUE(StepUntil([&] { return job.IsCompleted(); }, 100000, "the job's completion"));
  EXPECT_EQ(job.Result(), 1);
}

}  // namespace
}  // namespace Engine
