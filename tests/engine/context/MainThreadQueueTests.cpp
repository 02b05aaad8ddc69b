/*
 * Tests the queue that carries work from posting threads to the one that drains it. Drain runs the
 * items that were waiting when it began, in post order, and returns how many it ran; items posted
 * meanwhile stay for the next call. A failing item is reported on the console, so the test for it
 * swaps in a capture sink and puts the saved sinks back.
 */
#include "engine/context/MainThreadQueue.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/console/CaptureSink.hpp"
#include "engine/console/Console.hpp"
#include "engine/context/MainThread.hpp"
#include "engine/context/ScopedContext.hpp"

namespace Engine {
namespace {

TEST(MainThreadQueue, DrainRunsWhatWasPostedBeforeInPostOrder) {
  MainThreadQueue queue;
  std::vector<int> ran;
  queue.Post([&] {
    ran.push_back(1);
    queue.Post([&] { ran.push_back(3); });  // waits for the next drain
  });
  queue.Post([&] { ran.push_back(2); });
  EXPECT_EQ(2, queue.pendingCount());
  EXPECT_EQ(2, queue.Drain());
  EXPECT_EQ((std::vector<int>{1, 2}), ran);
  EXPECT_EQ(1, queue.Drain());
  EXPECT_EQ((std::vector<int>{1, 2, 3}), ran);
}

TEST(MainThreadQueue, AFailingItemIsLoggedAndTheRestStillRun) {
  auto sink = std::make_shared<CaptureSink>();
  auto savedSinks = Console::sinks();
  Console::SetSinks({sink});
  MainThreadQueue queue;
  bool after = false;
  // The failing item is posted first, so the flag can only turn true if Drain carries on past the
  // exception.
  queue.Post([] { throw std::runtime_error("posted work failed"); });
  queue.Post([&] { after = true; });
  queue.Drain();
  Console::SetSinks(savedSinks);
  EXPECT_TRUE(after);
  EXPECT_TRUE(sink->Contains(ConsoleLevel::Exception, "posted work failed"));
}

TEST(MainThreadQueue, WorkersPostConcurrently) {
  MainThreadQueue queue;
  std::vector<int> perThread(4, 0);
  std::vector<std::thread> workers;
  for (int t = 0; t < 4; ++t)
    workers.emplace_back([&queue, &perThread, t] {
      // Threads may interleave freely, so an item only checks its own thread's count. perThread
      // needs no lock, since the items run in the single Drain after the joins.
      for (int i = 0; i < 500; ++i) queue.Post([&perThread, t, i] {
          EXPECT_EQ(i, perThread[t]);  // each thread's items keep their order
          ++perThread[t];
        });
    });
  for (auto& worker : workers) worker.join();
  EXPECT_EQ(2000, queue.Drain());
  EXPECT_EQ((std::vector<int>{500, 500, 500, 500}), perThread);
}

TEST(MainThread, PostGoesToTheCurrentContextAndTheCheckKnowsItsThread) {
  ScopedContext scope;
  bool ran = false;
  PostToMainThread([&] { ran = true; });
  EXPECT_EQ(1, scope.context().mainThreadQueue()->Drain());
  EXPECT_TRUE(ran);
  EXPECT_TRUE(IsMainThread());
  // Starts true so that only the worker's answer can make it false.
  bool onWorker = true;
  std::thread([&] { onWorker = IsMainThread(); }).join();
  EXPECT_FALSE(onWorker);
}

}  // namespace
}  // namespace Engine
