/*
 * Checks the subscribe helpers against two kinds of source: a subject, which has no current value,
 * and a small settable value, which calls a new subscriber at once. The tests push or set values,
 * collect what the handlers receive in a shared list, and then look at handles, subscriber counts
 * and tracker counts to see who still owns a subscription. The cases run from plain subscribing
 * through one-event and replace-the-last subscriptions to handlers that get a sub-tracker emptied
 * between events.
 */
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableSubscribeOps.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Reactive/Subject2.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/Subscription.hpp"
#include "tests/common/ReactiveTest.hpp"

namespace {

using Fablet::core::reactive::DisposableTracker;
using Fablet::core::reactive::ISubscription;
using Fablet::core::reactive::ITracker;
using Fablet::core::reactive::NoOpDisposableTracker;
using Fablet::core::reactive::Observable;
using Fablet::core::reactive::Subject2;
using Fablet::core::reactive::Subscription;
namespace Ops = Fablet::core::reactive::ObservableSubscribeOps;

// A stand-in for a settable reactive value: its raw subscribe calls the new subscriber at once with
// the current value, SubscribeWithoutEmit does not, and a change is submitted.
class Settable final : public Observable<int> {
 public:
  explicit Settable(int value) : value_(value) {}
  void Subscribe_UseExtensionMethodInstead(const std::shared_ptr<ITracker>& tracker,
                                           std::function<void(const int&)> onEvent,
                                           std::shared_ptr<ISubscription>& subscription) override {
    // The copy is needed because onEvent is moved into the base call. Emitting after that call
    // means the subscription is already stored in the out parameter when the handler first runs,
    // which lets a handler receive its own handle during the immediate call.
    auto emit = onEvent;
    Observable<int>::Subscribe_UseExtensionMethodInstead(tracker, std::move(onEvent), subscription);
    emit(value_);
  }
  std::shared_ptr<ISubscription> SubscribeWithoutEmit(const std::shared_ptr<ITracker>& tracker,
                                                      std::function<void(const int&)> onEvent) {
    std::shared_ptr<ISubscription> subscription;
    Observable<int>::Subscribe_UseExtensionMethodInstead(tracker, std::move(onEvent), subscription);
    return subscription;
  }
  // Setting an equal value notifies nobody. The field is written before Submit, so a handler that
  // subscribes to this value during the delivery is called at once with the new value.
  void Set(int value) {
    if (value == value_) return;
    value_ = value;
    Submit(value);
  }

 private:
  int value_;
};

class ObservableSubscribeOpsTest : public TestCommon::ReactiveTest<> {
 protected:
  std::shared_ptr<Subject2<int>> subject = std::make_shared<Subject2<int>>();
  std::shared_ptr<Settable> value = std::make_shared<Settable>(1);
  std::vector<int> seen;
};

// The stream gives 5, subscribing to the value gives 1 * 10 at once, and Set(2) gives 20. Both
// handles are dropped by the test, so the tracker's count of 2 shows who keeps them alive.
TEST_F(ObservableSubscribeOpsTest, SubscribeGetsLaterEventsOfAStreamAndTheCurrentValueOfAValueAtOnce) {
  Ops::Subscribe(subject, tracker, [&](const int& v) { seen.push_back(v); });
  EXPECT_TRUE(seen.empty());
  subject->Push(5);
  Ops::Subscribe(value, tracker, [&](const int& v) { seen.push_back(v * 10); });
  value->Set(2);
  EXPECT_EQ(seen, (std::vector<int>{5, 10, 20}));
  EXPECT_EQ(tracker->trackedCount(), 2);
}

// The first handle is recorded while Subscribe is still running, before returned has a value, so
// the comparison has to wait until afterwards.
TEST_F(ObservableSubscribeOpsTest, TheHandlerSeesItsOwnHandleEvenDuringTheCall) {
  std::vector<std::shared_ptr<ISubscription>> handles;
  auto returned = Ops::Subscribe(value, tracker, [&](const int& v, const std::shared_ptr<ISubscription>& self) {
    handles.push_back(self);
    seen.push_back(v);
  });
  value->Set(2);
  ASSERT_EQ(handles.size(), 2u);
  EXPECT_EQ(handles[0], returned);
  EXPECT_EQ(handles[1], returned);
}

// Ending the handle inside the handler for 2 also takes it out of the tracker, which is why the
// count is 0 without a Dispose.
TEST_F(ObservableSubscribeOpsTest, AHandlerThatEndsItsOwnHandleGetsNothingMore) {
  Ops::Subscribe(subject, tracker, [&](const int& v, const std::shared_ptr<ISubscription>& self) {
    seen.push_back(v);
    if (v == 2) self->Unsubscribe();
  });
  for (int v : {1, 2, 3}) subject->Push(v);
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
  EXPECT_EQ(tracker->trackedCount(), 0);
}

// No tracker holds the subscription and the returned handle is dropped, yet both events arrive and
// no lost-handle error is logged. A handler that takes its handle as a second argument keeps that
// handle alive by itself.
TEST_F(ObservableSubscribeOpsTest, AHandlerKeepingItsHandleOutlivesTheReturnedOne) {
  Ops::Subscribe(subject, NoOpDisposableTracker::instance,
                 [&](const int& v, const std::shared_ptr<ISubscription>&) { seen.push_back(v); });
  subject->Push(1);
  subject->Push(2);
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
  EXPECT_TRUE(errors.empty());
}

// The handler for 1 pushes 101 while the delivery is still running. Neither 101 nor the later 2
// may reach it, so the subscription must be over before the queued value is delivered.
TEST_F(ObservableSubscribeOpsTest, SubscribeForOneEventOnAStreamTakesOnlyTheFirstEvent) {
  auto sub = Ops::subscribeForOneEvent(subject, tracker, [&](const int& v) {
    seen.push_back(v);
    subject->Push(v + 100);  // queued, and not for this subscriber
  });
  subject->Push(1);
  subject->Push(2);
  EXPECT_EQ(seen, (std::vector<int>{1}));
  EXPECT_EQ(subject->subscriberCount(), 0);
  EXPECT_FALSE(sub->isSubscribed());
  EXPECT_EQ(tracker->trackedCount(), 0);
}

// The current value 1 counts as the one event, so the subscription is already over when the call
// returns and Set(2) is not seen.
TEST_F(ObservableSubscribeOpsTest, SubscribeForOneEventOnAValueFiresDuringTheCallAndLeavesNoSubscriber) {
  Ops::subscribeForOneEvent(value, tracker, [&](const int& v) { seen.push_back(v); });
  EXPECT_EQ(seen, (std::vector<int>{1}));
  EXPECT_EQ(value->subscriberCount(), 0);
  value->Set(2);
  EXPECT_EQ(seen, (std::vector<int>{1}));
}

TEST_F(ObservableSubscribeOpsTest, SubscribeLastLeavesOnlyTheNewestSubscriptionAlive) {
  // The slot must start with a handle, even the empty one, because SubscribeLast ends what the
  // slot holds before replacing it.
  std::shared_ptr<ISubscription> slot = Subscription::Empty;
  Ops::SubscribeLast(subject, slot, [&](const int& v) { seen.push_back(v); });
  auto first = slot;
  Ops::SubscribeLast(subject, slot, [&](const int& v) { seen.push_back(v * 10); });
  EXPECT_FALSE(first->isSubscribed());
  subject->Push(1);
  EXPECT_EQ(seen, (std::vector<int>{10}));
  EXPECT_EQ(subject->subscriberCount(), 1);

  // The same replacement works for a slot of the more general disposable type. For 2, the
  // ISubscription slot's handler adds 20, the replaced * 100 handler adds nothing, and the newest
  // adds 2000.
  std::shared_ptr<Support::IDisposable> disposableSlot = Subscription::Empty;
  Ops::SubscribeLast(subject, disposableSlot, [&](const int& v) { seen.push_back(v * 100); });
  Ops::SubscribeLast(subject, disposableSlot, [&](const int& v) { seen.push_back(v * 1000); });
  subject->Push(2);
  EXPECT_EQ(seen, (std::vector<int>{10, 20, 2000}));
  EXPECT_TRUE(errors.empty()) << "the slots own their subscriptions";
  slot->Unsubscribe();
  disposableSlot->Dispose();
}

// A null slot, unlike one holding Subscription::Empty, throws before the stream gains a record.
TEST_F(ObservableSubscribeOpsTest, SubscribeLastOnAnEmptySlotIsRefused) {
  std::shared_ptr<ISubscription> slot;
  EXPECT_THROW(Ops::SubscribeLast(subject, slot, [](const int&) {}), Support::NullReferenceException);
  EXPECT_EQ(subject->subscriptionsCount(), 0);
}

TEST_F(ObservableSubscribeOpsTest, SubscribeWithSubTrackerEmptiesTheSubTrackerBeforeEachEvent) {
  std::vector<std::shared_ptr<Subscription>> setUp;
  std::vector<std::shared_ptr<ITracker>> trackers;
  Ops::SubscribeWithSubTracker(subject, tracker, [&](const int& v, const std::shared_ptr<ITracker>& sub) {
    if (!setUp.empty()) {
      EXPECT_FALSE(setUp.back()->isSubscribed()) << "ended before the next handler runs";
    }
    // Stands for something a handler sets up for one event; tracking it in sub ties its life to
    // the time until the next event.
    auto handle = std::make_shared<Subscription>([] {});
    sub->Track(handle);
    setUp.push_back(handle);
    trackers.push_back(sub);
    seen.push_back(v);
  });
  subject->Push(1);
  subject->Push(2);
  EXPECT_TRUE(setUp[1]->isSubscribed());
  EXPECT_EQ(trackers[0], trackers[1]) << "one sub-tracker, reused";
  auto sub = std::dynamic_pointer_cast<DisposableTracker>(trackers[0]);
  ASSERT_TRUE(sub);
  // The sub-tracker is labelled with the function that called the helper; GoogleTest puts a test's
  // code in a method named TestBody.
  EXPECT_EQ(sub->callerMemberName(), "TestBody");
  EXPECT_EQ(tracker->trackedCount(), 2) << "the sub-tracker and the subscription";
  // Disposing the outer tracker also disposes the sub-tracker inside it, which ends the second
  // event's handle, and 3 is no longer delivered.
  tracker->Dispose();
  EXPECT_FALSE(setUp[1]->isSubscribed());
  subject->Push(3);
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

TEST_F(ObservableSubscribeOpsTest, SubscribeWithSubTrackerOnAValueCallsAtOnceWithAFreshSubTracker) {
  int calls = 0;
  Ops::SubscribeWithSubTracker(value, tracker, [&](const int& v, const std::shared_ptr<ITracker>& sub) {
    ++calls;
    EXPECT_EQ(v, 1);
    EXPECT_EQ(std::dynamic_pointer_cast<DisposableTracker>(sub)->trackedCount(), 0);
  });
  EXPECT_EQ(calls, 1);
}

// The current value 1 is skipped, so the handler first runs for 2. The sub-tracker here carries a
// fixed label instead of the caller's, and the three label checks pin its exact text and number.
TEST_F(ObservableSubscribeOpsTest, SubscribeWithSubTrackerWithoutEmitWaitsForTheFirstChange) {
  std::shared_ptr<ITracker> given;
  Ops::SubscribeWithSubTrackerWithoutEmit(value, tracker, [&](const int& v, const std::shared_ptr<ITracker>& sub) {
    seen.push_back(v);
    given = sub;
  });
  EXPECT_TRUE(seen.empty());
  value->Set(2);
  EXPECT_EQ(seen, (std::vector<int>{2}));
  auto sub = std::dynamic_pointer_cast<DisposableTracker>(given);
  ASSERT_TRUE(sub);
  EXPECT_EQ(sub->callerMemberName(), "SubscribeWithSubTrackerWithoutEmit");
  EXPECT_EQ(sub->callerFilePath(), "./External/Services/Utils/Runtime/Functional/Reactive/ObservableOps");
  EXPECT_EQ(sub->callerLineNumber(), 106);
}

}  // namespace
