/*
 * Exercises contexts from threads other than the main one. Workers may post work and ask whether
 * they are on the main thread, but touching per-engine state there throws. Results come back
 * through atomics or through locals that the main thread reads after join.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "engine/console/Console.hpp"
#include "engine/context/Context.hpp"
#include "engine/context/MainThread.hpp"
#include "engine/context/PerEngine.hpp"
#include "engine/context/ScopedContext.hpp"
#include "support/Exceptions.hpp"

namespace Engine {
namespace {

struct Tally {
  int value = 0;
};
PerEngine<Tally> tally;

TEST(Workers, PostAndAskWhileContextsBeginAndEnd) {
  std::atomic<bool> stop{false};
  std::atomic<int> ranOnWorker{0};
  std::vector<std::thread> workers;
  for (int t = 0; t < 4; ++t)
    workers.emplace_back([&] {
      while (!stop.load()) {
        if (IsMainThread()) ranOnWorker.fetch_add(1);
        // Runs on the main thread if a round drains it before its scope ends. How many get that
        // far depends on timing, so no count is expected.
        PostToMainThread([] { ++tally->value; });
      }
    });
  for (int round = 0; round < 300; ++round) {
    ScopedContext scope;
    scope.context().mainThreadQueue()->Drain();
  }
  stop.store(true);
  for (auto& worker : workers) worker.join();
  EXPECT_EQ(0, ranOnWorker.load());
}

TEST(Workers, APostToAnEndedContextIsDroppedUnrun) {
  std::shared_ptr<MainThreadQueue> queue;
  {
    ScopedContext scope;
    // Taken while the scope is current; the shared pointer keeps the queue usable after its
    // context has ended.
    queue = Context::CurrentQueue();
    EXPECT_EQ(scope.context().mainThreadQueue(), queue);
  }
  auto held = std::make_shared<int>(0);
  bool ran = false;
  std::thread([&] { queue->Post([&ran, held] { ran = true; }); }).join();
  EXPECT_EQ(0, queue->pendingCount());
  EXPECT_EQ(0, queue->Drain());
  EXPECT_FALSE(ran);
  EXPECT_EQ(1, held.use_count());  // the dropped work let go of what it held
}

TEST(Workers, AWorkerNeverBecomesTheMainThreadNorResolvesPerEngineState) {
  std::thread::id main = std::this_thread::get_id();
  std::thread::id defaultMain;
  bool onMain = true;
  bool refused = false;
  std::thread([&] {
    // The worker asks the default context for its thread, and must get the main thread's id rather
    // than its own.
    defaultMain = Context::Default().mainThreadId();
    onMain = IsMainThread();
    try {
      tally->value = 1;
    } catch (const Support::InvalidOperationException&) {
      refused = true;
    }
  }).join();
  EXPECT_EQ(main, defaultMain);
  EXPECT_FALSE(onMain);
  EXPECT_TRUE(refused);
  EXPECT_TRUE(IsMainThread());
  // Read on the main thread, where the slot resolves; 0 shows that the refused write changed
  // nothing.
  EXPECT_EQ(0, tally->value);
}

}  // namespace
}  // namespace Engine
