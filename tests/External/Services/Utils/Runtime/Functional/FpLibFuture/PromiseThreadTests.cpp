/*
 * Checks that a promise is completed on the main thread: in builds with assertions a direct
 * completion elsewhere ends the process, while a posted one waits for the queue.
 */
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "External/Services/Utils/Runtime/Functional/FpLibFuture/FutureImpl.hpp"
#include "engine/context/Context.hpp"
#include "engine/context/MainThread.hpp"

namespace {

using namespace Fablet::core::concurrent;

#ifndef NDEBUG
TEST(PromiseDeathTest, CompletingOffTheMainThreadIsRefused) {
  Engine::Context::Default();  // installs the main-thread check
  auto future = std::make_shared<FutureImpl<int>>();
  // The dying statement runs in a child process, so this process's future stays pending for the
  // second check.
  EXPECT_DEATH(std::thread([&] { future->TryComplete(1); }).join(), "main-thread state touched from another thread");
  EXPECT_DEATH(std::thread([&] { future->Complete(1); }).join(), "main-thread state touched from another thread");
}
#endif

TEST(PromiseThreads, AnotherThreadCompletesThroughTheMainThreadQueue) {
  auto future = std::make_shared<FutureImpl<int>>();
  std::thread([future] { Engine::PostToMainThread([future] { future->Complete(7); }); }).join();
  // The join shows that posting has finished, yet nothing has run: the completion waits for Drain.
  EXPECT_FALSE(future->isCompleted());
  Engine::Context::Current().mainThreadQueue()->Drain();
  EXPECT_TRUE(future->isCompleted());
}

}  // namespace
