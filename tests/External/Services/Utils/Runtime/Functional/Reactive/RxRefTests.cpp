/*
 * Follows a settable reactive value from write to delivery, then covers the compare-and-store
 * step, the view conversions and the constant value. A write that compares equal is dropped;
 * otherwise the value is stored and the version moves before subscribers are called in the order
 * they subscribed. A write made inside a delivery is stored at once, but its own delivery waits
 * until the running one is finished. The shared fixture starts ref at 5, and several tests clear
 * got after subscribing because a subscription emits the current value first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Reactive/DisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableSubscribeOps.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxBase.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxRef.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxRefOps.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxVal.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxValStatic.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/Subscription.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/Val.hpp"
#include "support/ArrayTypeName.hpp"
#include "support/Equality.hpp"
#include "tests/common/ReactiveTest.hpp"

namespace {

using Fablet::core::reactive::DisposableTracker;
using Fablet::core::reactive::IRxRef;
using Fablet::core::reactive::IRxVal;
using Fablet::core::reactive::ISubscription;
using Fablet::core::reactive::IVal;
using Fablet::core::reactive::RxRef;
using Fablet::core::reactive::RxVal;
using Fablet::core::reactive::RxValStatic;
using Fablet::core::reactive::RxVersion;
using Fablet::core::reactive::Subscription;
using Fablet::core::reactive::Val;
namespace Ops = Fablet::core::reactive::ObservableSubscribeOps;
namespace RxBase = Fablet::core::reactive::RxBase;
namespace RxRefOps = Fablet::core::reactive::RxRefOps;

using Lines = std::vector<std::string>;

// A settable value, a tracker, and the lines "name:value" its subscribers write.
class RxRefTest : public TestCommon::ReactiveTest<> {
 protected:
  // The first line is written during this call, because Subscribe emits the current value:
  // Record("a") on a fresh fixture leaves "a:5" in got. The name is captured by copy, so the
  // handler can outlive the argument, but it also uses the fixture through this.
  std::shared_ptr<ISubscription> Record(const std::string& name) {
    return Ops::Subscribe(ref, tracker, [this, name](const int& v) { Note(name, v); });
  }
  void Note(const std::string& name, int v) { got.push_back(name + ":" + std::to_string(v)); }

  std::shared_ptr<IRxRef<int>> ref = RxRef<>::A(5);
  Lines got;
};

TEST_F(RxRefTest, AWriteOfADifferentValueCountsAndNotifiesOnce) {
  Record("a");
  Record("b");
  got.clear();
  EXPECT_EQ(ref->version(), RxVersion(0));
  ref->set_value(5);
  EXPECT_TRUE(got.empty());
  EXPECT_EQ(ref->version(), RxVersion(0));
  ref->set_value(6);
  EXPECT_EQ(got, (Lines{"a:6", "b:6"}));
  EXPECT_EQ(ref->version(), RxVersion(1));
  EXPECT_EQ(ref->value(), 6);
}

TEST_F(RxRefTest, SubscribeEmitsTheCurrentValueAndSubscribeWithoutEmitDoesNot) {
  Record("a");
  // Shares ref with "a" but gets no line for 5; it joins in at the next change, after "a" because
  // it subscribed second.
  ref->SubscribeWithoutEmit(tracker, [this](const int& v) { Note("quiet", v); });
  EXPECT_EQ(got, (Lines{"a:5"}));
  ref->set_value(6);
  EXPECT_EQ(got, (Lines{"a:5", "a:6", "quiet:6"}));
  EXPECT_EQ(ref->subscriberCount(), 2);
}

TEST_F(RxRefTest, OneCallableObjectGetsTheFirstCallAndEveryChange) {
  std::vector<int> calls;
  // The counter lives inside the mutable callable, so 1, 2, 3 comes out only if one object takes
  // the initial emit and both changes. A separate copy for the initial emit would give 1, 1, 2.
  Ops::Subscribe(ref, tracker, [&calls, count = 0](const int&) mutable { calls.push_back(++count); });
  ref->set_value(6);
  ref->set_value(7);
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
}

TEST_F(RxRefTest, ASubscriberSeesTheStoredValueAndTheMovedVersion) {
  std::vector<std::pair<int, RxVersion>> seen;
  ref->SubscribeWithoutEmit(tracker, [&](const int& v) {
    // Reading ref inside the handler must already give the new value, so storing and counting have
    // to come before delivery.
    EXPECT_EQ(ref->value(), v);
    seen.emplace_back(v, ref->version());
  });
  ref->set_value(6);
  EXPECT_EQ(seen, (std::vector<std::pair<int, RxVersion>>{{6, RxVersion(1)}}));
}

TEST_F(RxRefTest, AWriteFromInsideADeliveryIsDeliveredAfterItToEverySubscriber) {
  Record("a");
  Ops::Subscribe(ref, tracker, [this](const int& v) {
    Note("writer", v);
    if (v == 6) ref->set_value(7);
  });
  Record("c");
  got.clear();
  ref->set_value(6);
  // "c" gets 6 before anyone gets 7. Delivering the nested write on the spot would hand "c" 7 and
  // then 6, leaving it on a value that ref no longer holds.
  EXPECT_EQ(got, (Lines{"a:6", "writer:6", "c:6", "a:7", "writer:7", "c:7"}));
  EXPECT_EQ(ref->value(), 7);
  EXPECT_EQ(ref->version(), RxVersion(2));
}

TEST_F(RxRefTest, WritesFromInsideADeliveryArriveInTheOrderTheyWereMade) {
  // The writer stores and counts at once; the deliveries queue up behind the running one.
  Ops::Subscribe(ref, tracker, [this](const int& v) {
    Note("writer", v);
    // Without this condition the deliveries would not end: the handler would write 1 and then 2
    // again on each call, both of them changes, and the queue would keep growing.
    if (v == 6) {
      ref->set_value(1);
      // The outer write of 6 made the version 1 and this nested write makes it 2, although no
      // subscriber has been given the 1 yet.
      EXPECT_EQ(ref->version(), RxVersion(2));
      ref->set_value(2);
      EXPECT_EQ(ref->value(), 2);
    }
  });
  Record("b");
  got.clear();
  ref->set_value(6);
  EXPECT_EQ(got, (Lines{"writer:6", "b:6", "writer:1", "b:1", "writer:2", "b:2"}));
  EXPECT_EQ(ref->value(), 2);
  EXPECT_EQ(ref->version(), RxVersion(3));
}

// The value outlives its last owner until the write that let it go has delivered everything queued.
TEST_F(RxRefTest, ASubscriberMayDropTheLastOwnerDuringAWriteOrAnUnsubscription) {
  std::weak_ptr<IRxRef<int>> weak = ref;
  Ops::Subscribe(ref, tracker, [this](const int& v) {
    Note("a", v);
    if (v != 6) return;
    ref->set_value(7);
    ref.reset();
  });
  Record("b");
  got.clear();
  // The temporary owner from lock() lasts until the end of this statement, so the value survives
  // the reset in the handler and the queued 7 still reaches both subscribers. Once the statement
  // is over nothing owns the value, and weak expires.
  weak.lock()->set_value(6);
  EXPECT_EQ(got, (Lines{"a:6", "b:6", "a:7", "b:7"}));
  EXPECT_TRUE(weak.expired());

  auto owner = RxRef<>::A(1);
  weak = owner;
  // The handler captures a copy of owner, so the value is kept alive by its own subscriber.
  // Unsubscribing releases the handler and with it the last owner, so the call has to cope with
  // the value going away under it.
  auto subscription = Ops::Subscribe(owner, tracker, [owner](const int&) {});
  owner.reset();
  EXPECT_TRUE(subscription->Unsubscribe());  // the handler held the only owner
  EXPECT_TRUE(weak.expired());
}

TEST_F(RxRefTest, ASubscriberAddedDuringADeliveryGetsTheCurrentValueButNotTheRunningDelivery) {
  bool added = false;
  Ops::Subscribe(ref, tracker, [&](const int& v) {
    Note("a", v);
    if (v == 6 && !added) {
      added = true;
      // Subscribing here emits 6 to "late" straight away. If the running delivery reached the new
      // subscriber too, got would hold "late:6" twice.
      Record("late");
    }
  });
  got.clear();
  ref->set_value(6);
  EXPECT_EQ(got, (Lines{"a:6", "late:6"}));  // the late one's line comes from its subscribe call
  got.clear();
  ref->set_value(8);
  EXPECT_EQ(got, (Lines{"a:8", "late:8"}));
}

TEST_F(RxRefTest, AThrowingSubscriberIsLoggedAndUnsubscribedAndTheWriteStands) {
  // Subscribed ahead of "b", so "b:6" shows that a failure does not cut the delivery short for
  // those behind it. The exception ends up in exceptions instead of reaching the caller of
  // set_value, and the one subscriber left is "b".
  ref->SubscribeWithoutEmit(tracker, [](const int&) { throw std::runtime_error("boom"); });
  Record("b");
  got.clear();
  ref->set_value(6);
  EXPECT_EQ(got, (Lines{"b:6"}));
  EXPECT_EQ(exceptions.size(), 1u);
  EXPECT_EQ(ref->value(), 6);
  EXPECT_EQ(ref->subscriberCount(), 1);
}

TEST_F(RxRefTest, EndingTheSubscriptionStopsDeliveries) {
  auto a = Record("a");
  a->Unsubscribe();
  ref->set_value(6);
  EXPECT_EQ(got, (Lines{"a:5"}));
  EXPECT_EQ(ref->subscriberCount(), 0);
  // Ending a subscription by hand also takes it out of the tracker, so a long-lived tracker does
  // not collect ended ones.
  EXPECT_EQ(tracker->trackedCount(), 0);
}

TEST_F(RxRefTest, Texts) {
  EXPECT_EQ(RxRef<>::A(true)->ToString(), "RxRef(0 subs, version=RxVersion(0), value=True)");
  Record("a");
  ref->set_value(4);
  ref->set_value(3);
  // Two changes, 5 to 4 and 4 to 3, make version 2; subscribing does not move it.
  EXPECT_EQ(ref->ToString(), "RxRef(1 subs, version=RxVersion(2), value=3)");
}

// Boxes compared by their content, so that "equal" and "the same object" can be told apart.
using Box = std::shared_ptr<const int>;
// Both methods dereference their boxes without a null check, so this comparer is only for non-null
// boxes. The hash is the content itself, which keeps equal boxes hashing alike.
class SameContent final : public Support::IEqualityComparer<Box> {
 public:
  bool Equals(const Box& a, const Box& b) const override { return *a == *b; }
  int32_t GetHashCode(const Box& v) const override { return *v; }
};

TEST_F(RxRefTest, AnEqualButDistinctObjectNeitherReplacesTheStoredOneNorNotifies) {
  Box first = std::make_shared<const int>(1);
  auto boxes = RxRef<>::A(first, std::make_shared<SameContent>());
  int calls = 0;
  boxes->SubscribeWithoutEmit(tracker, [&](const Box&) { ++calls; });
  boxes->set_value(std::make_shared<const int>(1));
  // Compares pointers, because a check of the contents would pass even if the new box had replaced
  // the first.
  EXPECT_EQ(boxes->value().get(), first.get());
  EXPECT_EQ(boxes->version(), RxVersion(0));
  EXPECT_EQ(calls, 0);
  // Without a comparer a rebuilt object is a change: references compare by identity.
  auto byIdentity = RxRef<>::A(first);
  byIdentity->set_value(std::make_shared<const int>(1));
  EXPECT_EQ(byIdentity->version(), RxVersion(1));
}

TEST_F(RxRefTest, ARebuiltListIsAChangeEvenWhenItsItemsAreEqual) {
  using List = std::shared_ptr<const std::vector<int>>;
  auto list = RxRef<>::A(std::make_shared<const std::vector<int>>(std::vector<int>{1, 2}));
  List same = list->value();
  // Writing back the very pointer it holds is no change. The next write has equal items behind a
  // new pointer, and that moves the version to 1.
  list->set_value(same);
  EXPECT_EQ(list->version(), RxVersion(0));
  list->set_value(std::make_shared<const std::vector<int>>(std::vector<int>{1, 2}));
  EXPECT_EQ(list->version(), RxVersion(1));
  EXPECT_EQ(list->ToString(), "RxRef(0 subs, version=RxVersion(1), value=System.Int32[])");
}

TEST(RxBaseTest, CompareAndSetStoresOnlyAChange) {
  Box first = std::make_shared<const int>(1);
  Box stored = first;
  std::shared_ptr<const Support::IEqualityComparer<Box>> comparer = std::make_shared<SameContent>();
  // The result tells whether stored was replaced: 1 against 1 gives false and keeps the first box,
  // 2 against 1 gives true and takes the second.
  EXPECT_FALSE(RxBase::CompareAndSet(comparer, stored, std::make_shared<const int>(1)));
  EXPECT_EQ(stored.get(), first.get());
  Box second = std::make_shared<const int>(2);
  EXPECT_TRUE(RxBase::CompareAndSet(comparer, stored, second));
  EXPECT_EQ(stored.get(), second.get());
}

TEST(RxRefOpsTest, AsValAndAsIValAreTheSameObject) {
  auto ref = RxRef<>::A(1);
  std::shared_ptr<IRxVal<int>> asVal = RxRefOps::AsVal(ref);
  // The addresses match, so AsVal gives a view of the same object and not a wrapper: a write
  // through ref shows through asVal at once. The cast is needed because a base subobject may have
  // an address of its own.
  EXPECT_EQ(asVal.get(), static_cast<IRxVal<int>*>(ref.get()));
  auto concrete = std::make_shared<RxRef<int>>(2);
  EXPECT_EQ(RxRefOps::AsVal(concrete).get(), static_cast<IRxVal<int>*>(concrete.get()));
  std::shared_ptr<IVal<int>> asIVal = Val<>::AsIVal(asVal);
  EXPECT_EQ(asIVal.get(), static_cast<IVal<int>*>(ref.get()));
}

class RxValStaticTest : public TestCommon::LogRecorder {};

TEST_F(RxValStaticTest, SubscribingCallsOnceAndKeepsNothing) {
  std::shared_ptr<IRxVal<int>> three = RxVal<>::A(3);
  auto tracker = DisposableTracker::New();
  std::vector<int> got;
  auto subscription = Ops::Subscribe(three, tracker, [&](const int& v) { got.push_back(v); });
  EXPECT_EQ(got, (std::vector<int>{3}));
  // A constant leaves nothing to end later, so the shared empty subscription comes back, its
  // Unsubscribe returns false and the tracker holds no entry.
  EXPECT_EQ(subscription.get(), static_cast<ISubscription*>(Subscription::Empty.get()));
  EXPECT_FALSE(subscription->Unsubscribe());
  EXPECT_EQ(tracker->trackedCount(), 0);
  EXPECT_EQ(three->subscriberCount(), 0);
  EXPECT_EQ(three->version(), RxVersion(0));
  EXPECT_TRUE(three->maybeSubscribeToSource().isNone());

  // Without an emit, and with no change to wait for, this handler is not called and got keeps its
  // single 3.
  auto quiet = three->SubscribeWithoutEmit(tracker, [&](const int& v) { got.push_back(v); });
  EXPECT_EQ(quiet.get(), static_cast<ISubscription*>(Subscription::Empty.get()));
  EXPECT_EQ(got.size(), 1u);
}

TEST_F(RxValStaticTest, Texts) {
  EXPECT_EQ(RxValStatic<>::A(3)->ToString(), "RxValStatic(3)");
  // The text names RxValStatic here too, so RxVal<>::A with a plain value builds the same kind of
  // constant.
  EXPECT_EQ(RxVal<>::A(std::string("x"))->ToString(), "RxValStatic(x)");
}

}  // namespace
