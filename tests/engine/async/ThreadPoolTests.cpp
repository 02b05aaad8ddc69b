/*
 * Checks the worker pool on its own, without a World or frames: waiting for posted jobs, surviving
 * a job that throws, and shutting down with work still queued. Jobs record what they did in
 * atomics, a locked set or shared pointers, and the test reads these after WaitForPosted or after
 * the pool's destructor has joined its workers.
 */
#include "engine/async/ThreadPool.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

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
      std::this_thread::sleep_for(std::chrono::milliseconds(3));
      {
        std::lock_guard lock(mutex);
        threads.insert(std::this_thread::get_id());
      }
      // Counted last, after the sleep and the insert, so a total of 12 means that every job ran to
      // its end.
      ++done;
    });
  pool.WaitForPosted();
  EXPECT_EQ(done.load(), 12);
  EXPECT_FALSE(threads.count(std::this_thread::get_id()));
  EXPECT_EQ(pool.threadCount(), 3);
}

TEST(ThreadPool, AThrowingJobIsLoggedAndTheWorkerGoesOn) {
  auto capture = std::make_shared<CaptureSink>();
  auto previous = Console::sinks();
  Console::SetSinks({capture});
  {
    // With a single worker, the second job can only run on the thread where the first one threw.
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
  auto started = std::make_shared<std::atomic<int32_t>>(0);
  auto release = std::make_shared<std::atomic<bool>>(false);
  auto dropped = std::make_shared<int32_t>(0);
  std::weak_ptr<int32_t> droppedProbe = dropped;
  {
    ThreadPool pool(1);
    pool.Post([started, release] {
      ++*started;
      while (!release->load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    pool.Post([started, dropped] { ++*started; });
    // From here the queued job is the sole owner of the value, so the expired probe shows that the
    // job itself was destroyed, not merely left unstarted.
    dropped.reset();
    while (started->load() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The destructor blocks this thread until the running job ends, so the flag has to be set from
    // another one. That thread is detached and may outlast the scope, which is why it owns a share
    // of the flag.
    std::thread releaser([release] {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));  // long after the destructor began
      release->store(true);
    });
    releaser.detach();
  }  // joins the running job; the queued one never starts
  EXPECT_EQ(started->load(), 1);
  EXPECT_TRUE(droppedProbe.expired());
}

}  // namespace
}  // namespace Engine
