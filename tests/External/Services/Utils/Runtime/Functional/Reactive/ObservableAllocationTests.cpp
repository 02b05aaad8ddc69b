/*
 * Measures how many heap allocations the reactive streams make while values are pushed and
 * subscriptions come and go. Each test sets up its subject and subscribers first, so that only the
 * lambda given to AllocationsDuring is counted. Where a structure has to grow once, an unmeasured
 * run precedes the measured one. The sums check that the values really were delivered.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "External/Services/Utils/Runtime/Functional/Reactive/DisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableSubscribeOps.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxRef.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/Subject2.hpp"
#include "engine/context/ScopedContext.hpp"
#include "tests/common/AllocationCounter.hpp"

namespace {

using Fablet::core::reactive::DisposableTracker;
using Fablet::core::reactive::Subject2;
namespace Ops = Fablet::core::reactive::ObservableSubscribeOps;
using TestCommon::AllocationsDuring;

TEST(ObservableAllocationTest, SubmittingWithoutSubscribersAllocatesNothing) {
  Engine::ScopedContext context;
  auto subject = std::make_shared<Subject2<int>>();
  EXPECT_EQ(AllocationsDuring([&] { subject->Push(1); }), 0);
}

TEST(ObservableAllocationTest, ADeliveryAllocatesNothingAndAQueueReusesItsRoom) {
  Engine::ScopedContext context;
  auto subject = std::make_shared<Subject2<int>>();
  auto tracker = DisposableTracker::New();
  int sum = 0;
  for (int i = 0; i < 10; ++i) Ops::Subscribe(subject, tracker, [&](const int& v) { sum += v; });
  // Pushes from inside a delivery, so the 3 has to wait in the queue until the 2 has been handed
  // out.
  Ops::Subscribe(subject, tracker, [&](const int& v) {
    if (v == 2) subject->Push(3);
  });
  std::function<void()> plain = [&] {
    for (int i = 0; i < 100; ++i) subject->Push(1);
  };
  EXPECT_EQ(AllocationsDuring(plain), 0);
  subject->Push(2);  // the first queued value makes the queue's room
  EXPECT_EQ(AllocationsDuring([&] { subject->Push(2); }), 0);
  // The hundred pushes of 1 reach ten adding subscribers, giving 1000. Each of the two pushes of 2
  // adds 10 * 2 = 20, and its queued 3 adds 10 * 3 = 30.
  EXPECT_EQ(sum, 1000 + 2 * (20 + 30));
  tracker->Dispose();
}

}  // namespace

// One record holding the handler and one handle; the tracker's entry reuses the room its last
// removed entry left.
TEST(ObservableAllocationTest, SubscribeAndUnsubscribeAllocateTheRecordAndTheHandleOnly) {
  Engine::ScopedContext context;
  auto subject = std::make_shared<Subject2<int>>();
  auto tracker = DisposableTracker::New();
  int sum = 0;
  for (int i = 0; i < 10; ++i) Ops::Subscribe(subject, tracker, [&](const int& v) { sum += v; });
  auto cycle = [&] { Ops::Subscribe(subject, tracker, [&](const int& v) { sum += v; })->Unsubscribe(); };
  // An unmeasured round first, so that the tracker and the subject already have room for an
  // eleventh subscriber.
  cycle();
  EXPECT_LE(AllocationsDuring(cycle), 2);
  tracker->Dispose();
}

// A write to a settable value with subscribers: compare, store, deliver, all without the heap.
TEST(ObservableAllocationTest, SettingAValueWithTenSubscribersAllocatesNothing) {
  Engine::ScopedContext context;
  auto ref = Fablet::core::reactive::RxRef<>::A(0);
  auto tracker = DisposableTracker::New();
  int sum = 0;
  for (int i = 0; i < 10; ++i) Ops::Subscribe(ref, tracker, [&](const int& v) { sum += v; });
  EXPECT_EQ(AllocationsDuring([&] {
              // Starts at 1 because the value is already 0, which makes each of the hundred writes
              // a real change.
              for (int i = 1; i <= 100; ++i) ref->set_value(i);
            }),
            0);
  // The numbers 1 to 100 add up to 5050 for each subscriber. A current value of 0 handed over on
  // subscribing would not alter the sum.
  EXPECT_EQ(sum, 10 * 5050);
  tracker->Dispose();
}
