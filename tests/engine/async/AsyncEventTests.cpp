/*
 * Checks that an event passes each value to its current subscribers in the order they subscribed,
 * within Invoke. A subscription lasts until its handle is disposed, and dropping the handle does
 * not end it. Waiting tasks complete on the next Invoke, without a frame step.
 */
#include "engine/async/AsyncEvent.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/CancellationSource.hpp"
#include "tests/engine/async/AsyncTest.hpp"

namespace Engine {
namespace {

class AsyncEvents : public Testing::AsyncTest {};

TEST_F(AsyncEvents, SubscribersGetEachValueUntilTheyDispose) {
  AsyncEvent<std::string> event;
  std::vector<std::string> a, b;
  auto first = event.Subscribe([&](const std::string& v) { a.push_back(v); });
  event.Invoke("x");
  // Subscribed after "x", so it gets only "y" and "z"; an event does not replay earlier values.
  auto second = event.Subscribe([&](const std::string& v) { b.push_back(v); });
  event.Invoke("y");
  first->Dispose();
  // Disposing a second time has no effect.
  first->Dispose();
  event.Invoke("z");
  EXPECT_EQ(a, (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(b, (std::vector<std::string>{"y", "z"}));
}

TEST_F(AsyncEvents, WaitAsyncGetsTheNextInvocation) {
  AsyncEvent<int32_t> event;
  Task<int32_t> next = event.WaitAsync();
  EXPECT_FALSE(next.IsCompleted());
  event.Invoke(7);
  EXPECT_EQ(next.Result(), 7);
}

TEST_F(AsyncEvents, AThrowingSubscriberIsLoggedAndTheOthersRun) {
  AsyncEvent<int32_t> event;
  std::vector<int32_t> seen;
  // Subscribed first, so the later subscriber gets its value only if Invoke catches the exception
  // and goes on.
  event.Subscribe([](const int32_t&) { throw std::runtime_error("subscriber failed"); });
  event.Subscribe([&](const int32_t& v) { seen.push_back(v); });
  ExpectConsoleError("subscriber failed");
  event.Invoke(1);
  EXPECT_EQ(seen, (std::vector<int32_t>{1}));
}

TEST_F(AsyncEvents, ASubscriberMayDisposeAnotherDuringADelivery) {
  AsyncEvent<int32_t> event;
  std::vector<int32_t> seen;
  std::shared_ptr<Support::IDisposable> later;
  // The handle is captured by reference because it is assigned on the next line, before Invoke
  // first runs this lambda.
  event.Subscribe([&](const int32_t&) { later->Dispose(); });
  later = event.Subscribe([&](const int32_t& v) { seen.push_back(v); });
  event.Invoke(1);
  EXPECT_TRUE(seen.empty());
}

}  // namespace
}  // namespace Engine
