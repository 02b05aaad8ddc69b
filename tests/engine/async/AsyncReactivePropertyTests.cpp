/*
 * Checks a property that holds a value and tells subscribers and waiting tasks about each write.
 * Delivery happens inside set_value, so most tests compare results straight after a write without
 * stepping a frame. Cancelling a wait is different: it is noticed only at the next Update.
 */
#include "engine/async/AsyncReactiveProperty.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/AsyncErrors.hpp"
#include "engine/async/CancellationSource.hpp"
#include "tests/engine/async/AsyncTest.hpp"

namespace Engine {
namespace {

using Testing::Resume;

// The view is taken by value, so it stays in the coroutine while it waits. The log is a plain
// pointer and must outlive the task.
Task<void> LogNext(ReadOnlyAsyncReactiveProperty<int32_t> property, std::vector<int32_t>* log) {
  log->push_back(co_await property.WaitAsync());
}

class AsyncReactiveProperties : public Testing::AsyncTest {
 protected:
  // A fixture member, so it outlives the properties and subscriptions that are local to a test
  // body.
  std::vector<int32_t> seen;
};

TEST_F(AsyncReactiveProperties, WaitAsyncGetsTheNextValueInsideTheWrite) {
  AsyncReactiveProperty<int32_t> property(1);
  EXPECT_EQ(property.value(), 1);
  LogNext(property.ReadOnly(), &seen).Forget();
  EXPECT_TRUE(seen.empty());  // the current value does not count
  property.set_value(2);
  EXPECT_EQ(seen, (std::vector<int32_t>{2}));
  property.set_value(3);  // that waiter is done
  EXPECT_EQ(seen, (std::vector<int32_t>{2}));
  // Every write is a change, an equal value too.
  LogNext(property.ReadOnly(), &seen).Forget();
  property.set_value(3);
  EXPECT_EQ(seen, (std::vector<int32_t>{2, 3}));
}

TEST_F(AsyncReactiveProperties, SubscribeGivesTheCurrentValueThenTheChanges) {
  AsyncReactiveProperty<int32_t> property(1);
  auto all = property.Subscribe([&](const int32_t& v) { seen.push_back(v); });
  std::vector<int32_t> changes;
  // WithoutCurrent leaves out the 1 that the plain Subscribe delivers at once, so this list starts
  // at 2.
  auto later = property.WithoutCurrent().Subscribe([&](const int32_t& v) { changes.push_back(v); });
  property.set_value(2);
  all->Dispose();
  property.set_value(3);
  EXPECT_EQ(seen, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(changes, (std::vector<int32_t>{2, 3}));
}

TEST_F(AsyncReactiveProperties, ATokenEndsASubscription) {
  AsyncReactiveProperty<std::string> property("a");
  CancellationSource source;
  // Logs the length of each string: "a" gives 1 at once and "bb" gives 2. A 3 would mean that
  // "ccc" arrived after the cancel.
  property.Subscribe([&](const std::string& v) { seen.push_back(static_cast<int32_t>(v.size())); }, source.Token());
  property.set_value("bb");
  source.Cancel();
  property.set_value("ccc");
  EXPECT_EQ(seen, (std::vector<int32_t>{1, 2}));
  // With a token cancelled already: nothing at all.
  property.Subscribe([&](const std::string&) { seen.push_back(0); }, source.Token());
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(AsyncReactiveProperties, WritesDuringADeliveryFollowItInOrder) {
  AsyncReactiveProperty<int32_t> property(0);
  property.WithoutCurrent().Subscribe([&](const int32_t& v) {
    // This write happens while 1 is still being delivered. It has to wait until the second
    // subscriber has seen 1, otherwise that one would log 2 first.
    if (v == 1) property.set_value(2);
  });
  property.WithoutCurrent().Subscribe([&](const int32_t& v) { seen.push_back(v); });
  property.set_value(1);
  // The second subscriber sees 1 before 2, never a stale value last.
  EXPECT_EQ(seen, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(property.value(), 2);
}

TEST_F(AsyncReactiveProperties, ACancelledWaitEndsAtTheNextUpdateContinuation) {
  AsyncReactiveProperty<int32_t> property(0);
  CancellationSource source;
  Task<int32_t> next = property.WaitAsync(source.Token());
  source.Cancel();
  property.set_value(5);  // before the check, the value still arrives
  EXPECT_EQ(next.Result(), 5);

  // The token is already cancelled, yet the task stays pending until a step runs the check.
  Task<int32_t> canceled = property.WaitAsync(source.Token());
  EXPECT_FALSE(canceled.IsCompleted());
  Step();
  EXPECT_TRUE(canceled.IsCanceled());
  // A write after the cancellation does not revive the wait; Result still throws.
  property.set_value(6);
  EXPECT_THROW(canceled.Result(), OperationCanceledError);
}

TEST_F(AsyncReactiveProperties, AReadOnlyViewFollowsTheProperty) {
  AsyncReactiveProperty<int32_t> property(1);
  ReadOnlyAsyncReactiveProperty<int32_t> view = property.ReadOnly();
  property.set_value(4);
  // The view was taken while the value was 1 and reads 4 now, so it follows the property and is no
  // snapshot.
  EXPECT_EQ(view.value(), 4);
}

}  // namespace
}  // namespace Engine
