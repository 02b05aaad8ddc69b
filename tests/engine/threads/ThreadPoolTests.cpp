/*
 * Checks the thread pool's promises about waiting, errors, shutdown, growth and parallel loops.
 * Jobs report through atomics or sets guarded by a mutex, and the test reads the results after
 * WaitForPosted or the loop call has returned. Short sleeps make jobs overlap, so that limits on
 * parallel work are really put to the test. Locals captured by reference must outlive the jobs,
 * which is why the pool is either waited for or destroyed first.
 */
#include "engine/threads/ThreadPool.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/console/CaptureSink.hpp"
#include "engine/console/Console.hpp"

namespace Engine {
namespace {

TEST(ThreadPool, WaitForPostedWaitsForEveryJobPostedBeforeIt) {
  ThreadPool pool(3);
  std::atomic<int32_t> done{0};
  std::mutex mutex;
  std::set<std::thread::id> threads;
  for (int32_t i = 0; i < 12; ++i)
    pool.Post([&] {
      // Keeps a worker busy long enough for the others to take jobs as well.
      std::this_thread::sleep_for(std::chrono::milliseconds(3));
      {
        std::lock_guard lock(mutex);
        threads.insert(std::this_thread::get_id());
      }
      // Counted as the last action of the job, so 12 means that the jobs have finished and not
      // merely started.
      ++done;
    });
  pool.WaitForPosted();
  EXPECT_EQ(done.load(), 12);
  // The waiting thread is not among the recorded ones: it waits without running posted jobs
  // itself.
  EXPECT_FALSE(threads.count(std::this_thread::get_id()));
  EXPECT_EQ(pool.threadCount(), 3);
}

// With a single worker, the second job can only run if that worker survived the exception of the
// first.
TEST(ThreadPool, AThrowingJobIsLoggedAndTheWorkerGoesOn) {
  auto capture = std::make_shared<CaptureSink>();
  // The sinks are shared by the whole process, so the previous ones are kept and put back. The
  // inner block ends the pool before that happens.
  auto previous = Console::sinks();
  Console::SetSinks({capture});
  {
    ThreadPool pool(1);
    std::atomic<bool> ran{false};
    pool.Post([] { throw std::runtime_error("job failed"); });
    pool.Post([&] { ran = true; });
    pool.WaitForPosted();
    EXPECT_TRUE(ran.load());
  }
  Console::SetSinks(previous);
  EXPECT_TRUE(capture->Contains(ConsoleLevel::Exception, "job failed"));
}

TEST(ThreadPool, DestructionDropsJobsNotStartedAndJoins) {
  // The state is held by shared pointers captured by value, because the detached thread below is
  // not joined and may outlast this test.
  auto started = std::make_shared<std::atomic<int32_t>>(0);
  auto release = std::make_shared<std::atomic<bool>>(false);
  auto dropped = std::make_shared<int32_t>(0);
  // After the reset below, the queued job holds the only strong reference. The probe therefore
  // expires exactly when that job is destroyed.
  std::weak_ptr<int32_t> droppedProbe = dropped;
  {
    ThreadPool pool(1);
    pool.Post([started, release] {
      ++*started;
      while (!release->load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    pool.Post([started, dropped] { ++*started; });
    dropped.reset();
    while (started->load() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The destructor joins a job that waits for release, so another thread has to set it. Setting
    // it before the block ends could let the worker take the second job.
    std::thread releaser([release] {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));  // long after the destructor began
      release->store(true);
    });
    releaser.detach();
  }  // joins the running job; the queued one never starts
  EXPECT_EQ(started->load(), 1);
  EXPECT_TRUE(droppedProbe.expired());
}

TEST(ThreadPool, WorkersStartOnTheFirstJobAndSetMinThreadsOnlyGrows) {
  ThreadPool pool(2);
  EXPECT_EQ(pool.threadCount(), 0);
  EXPECT_EQ(pool.minThreads(), 2);
  EXPECT_TRUE(pool.SetMinThreads(5));
  // Asking for fewer threads succeeds but changes nothing, so the minimum stays at 5. Zero is
  // refused.
  EXPECT_TRUE(pool.SetMinThreads(3));
  EXPECT_FALSE(pool.SetMinThreads(0));
  EXPECT_EQ(pool.minThreads(), 5);
  pool.Post([] {});
  pool.WaitForPosted();
  // The first job starts all 5 threads, not just the one it needs.
  EXPECT_EQ(pool.threadCount(), 5);
  EXPECT_TRUE(pool.SetMinThreads(7));
  // Once the pool is running, a higher minimum starts the additional threads without waiting for
  // another job.
  EXPECT_EQ(pool.threadCount(), 7);
}

TEST(ThreadPool, ParallelForRunsEveryIndexOnceWithinItsDegreeAndTheCallerWorks) {
  ThreadPool pool(4);
  for (int32_t degree : {1, 2, 3}) {
    std::vector<std::atomic<int32_t>> hits(200);
    std::atomic<int32_t> running{0}, peak{0};
    std::mutex mutex;
    std::set<std::thread::id> threads;
    pool.ParallelFor(0, 200, degree, [&](int32_t i) {
      int32_t now = ++running;
      // Raises peak to now if now is larger. A failed exchange reloads seen, so the loop ends once
      // the value is stored or another thread has stored one at least as large.
      for (int32_t seen = peak.load(); now > seen && !peak.compare_exchange_weak(seen, now);) {}
      {
        std::lock_guard lock(mutex);
        threads.insert(std::this_thread::get_id());
      }
      std::this_thread::sleep_for(std::chrono::microseconds(200));
      ++hits[static_cast<size_t>(i)];
      --running;
    });
    for (auto& hit : hits) EXPECT_EQ(hit.load(), 1);
    EXPECT_LE(peak.load(), degree);
    // The calling thread is counted in the degree. With degree 1 the set holds just one thread,
    // and the next check shows that it is the caller.
    EXPECT_LE(static_cast<int32_t>(threads.size()), degree);
    EXPECT_TRUE(threads.count(std::this_thread::get_id()));
  }
  // An empty range must not call the body even once.
  pool.ParallelFor(5, 5, 2, [](int32_t) { FAIL(); });
}

TEST(ThreadPool, ParallelForRethrowsTheFirstErrorAfterEveryIterationStopped) {
  ThreadPool pool(2);
  std::atomic<int32_t> running{0}, started{0};
  auto loop = [&] {
    pool.ParallelFor(0, 1000, 2, [&](int32_t i) {
      ++running;
      ++started;
      std::this_thread::sleep_for(std::chrono::microseconds(100));
      // Lowered before the throw, so the failing iteration does not leave the count at 1 and spoil
      // the check for 0.
      --running;
      if (i == 3) throw std::runtime_error("iteration 3");
    });
  };
  EXPECT_THROW(loop(), std::runtime_error);
  // Zero shows that the error was rethrown only after the iterations still in progress had ended.
  EXPECT_EQ(running.load(), 0);
  // Fewer than 1000 starts show that the error stopped the loop from handing out the rest.
  EXPECT_LT(started.load(), 1000);
}

TEST(ThreadPool, ParallelForInChunksEndsEveryChunkBeforeTheNextStarts) {
  ThreadPool pool(3);
  // The pairs are degree and chunk size. Size 64 exceeds the 23 indices and gives a single chunk,
  // size 1 makes the loop strictly sequential, and size 7 leaves a short last chunk of 2.
  for (auto [degree, chunk] : std::vector<std::pair<int32_t, int32_t>>{{2, 5}, {3, 1}, {2, 64}, {1, 7}}) {
    // A counter used as a clock: every start and end takes the next number, so comparing two
    // numbers gives their order without relying on real time.
    std::atomic<int64_t> clock{0};
    std::atomic<int32_t> running{0}, peak{0};
    std::vector<std::pair<int64_t, int64_t>> spans(23);
    pool.ParallelForInChunks(0, 23, chunk, degree, [&](int32_t i) {
      int64_t start = ++clock;
      int32_t now = ++running;
      for (int32_t seen = peak.load(); now > seen && !peak.compare_exchange_weak(seen, now);) {}
      std::this_thread::sleep_for(std::chrono::microseconds(100));
      --running;
      // Each index writes only its own element, so no lock is needed.
      spans[static_cast<size_t>(i)] = {start, ++clock};
    });
    EXPECT_LE(peak.load(), degree);
    for (size_t i = 0; i < spans.size(); ++i) {
      // The end value is still 0 if the iteration did not run.
      EXPECT_GT(spans[i].second, 0) << i;
      // Rounds down to the first index of the chunk. With size 5, index 12 gives 12 / 5 * 5 = 10,
      // so indices 0 to 9 must have ended before 12 started. Indices of the first chunk give 0 and
      // have nothing to compare.
      size_t chunkStart = i / static_cast<size_t>(chunk) * static_cast<size_t>(chunk);
      for (size_t earlier = 0; earlier < chunkStart; ++earlier)
        EXPECT_LT(spans[earlier].second, spans[i].first) << "chunk " << chunk << ": " << earlier << " before " << i;
    }
  }
}

TEST(ThreadPool, ParallelForInChunksStartsNoLaterChunkAfterAnError) {
  ThreadPool pool(2);
  std::atomic<int32_t> started{0}, beyond{0};
  auto loop = [&] {
    pool.ParallelForInChunks(0, 100, 10, 2, [&](int32_t i) {
      ++started;
      // The error comes from index 4 in the first chunk, 0 to 9, so an index from 10 on would mean
      // that a later chunk had started.
      if (i >= 10) ++beyond;
      std::this_thread::sleep_for(std::chrono::microseconds(50));
      if (i == 4) throw std::runtime_error("iteration 4");
    });
  };
  EXPECT_THROW(loop(), std::runtime_error);
  EXPECT_LE(started.load(), 10);
  EXPECT_EQ(beyond.load(), 0);
}

// Both workers may be inside a ParallelFor at once, with no worker left to help. Each loop still
// ends because its caller runs iterations itself, giving 2 * 50 = 100.
TEST(ThreadPool, ParallelForFromEveryWorkerOfABusyPoolDoesNotDeadlock) {
  ThreadPool pool(2);
  std::atomic<int32_t> total{0};
  for (int32_t job = 0; job < 2; ++job)
    pool.Post([&] { pool.ParallelFor(0, 50, 2, [&](int32_t) { ++total; }); });
  pool.WaitForPosted();
  EXPECT_EQ(total.load(), 100);
}

}  // namespace
}  // namespace Engine
