/*
 * Checks the value that keeps itself current through two functions given to it: a recompute
 * strategy asked on reads while nobody subscribes, and a subscribe function that attaches it to an
 * upstream for as long as somebody does. The first fixture derives such a value from a writable
 * source, with one last-seen version shared by both functions so that control can pass from one to
 * the other without a lost or repeated computation. The second pushes through a subject instead,
 * which isolates delivery order, equality and attaching. The remaining tests call the strategies
 * and their version checks directly, without a value around them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/DisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/IRxVersioned.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/NoOpDisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableSubscribeOps.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/Ref.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxRef.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxVal.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/Subject2.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/Subscription.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/Val.hpp"
#include "support/Equality.hpp"
#include "support/Exceptions.hpp"
#include "tests/common/ReactiveTest.hpp"

namespace {

using Fablet::core::reactive::DisposableTracker;
using Fablet::core::reactive::IRxRef;
using Fablet::core::reactive::IRxVal;
using Fablet::core::reactive::IRxVersioned;
using Fablet::core::reactive::ISubscription;
using Fablet::core::reactive::NoOpDisposableTracker;
using Fablet::core::reactive::Ref;
using Fablet::core::reactive::RxRef;
using Fablet::core::reactive::RxVal;
using Fablet::core::reactive::RxVersion;
using Fablet::core::reactive::Subject2;
using Fablet::core::reactive::SubscribeToSource;
using Fablet::core::reactive::Subscription;
using Fablet::core::reactive::Val;
using Quillon::Services::Functional::None;
using Quillon::Services::Functional::Option;
namespace Ops = Fablet::core::reactive::ObservableSubscribeOps;
using RecomputeValue = RxVal<>::RecomputeValue<>;

// A source, a value derived from it the way the single-source operators derive theirs (the pull
// recomputes when the source's version moved; the push records the source's version first), and a
// count of the computations.
class RxValTest : public TestCommon::ReactiveTest<> {
 protected:
  std::shared_ptr<RxVal<int>> Derive(std::function<int(int)> f) {
    // Shared by the pull and the push below. Both write it, so whichever ran last decides what the
    // next unsubscribed read counts as already seen.
    auto lastSeen = Ref<>::A(src->version());
    auto compute = [this, f] {
      ++computes;
      return f(src->value());
    };
    // Runs once here, so computes stands at 1 before a test does anything.
    int initial = compute();
    SubscribeToSource<int> subscribe = [this, lastSeen, f](const std::function<void(const int&)>& push) {
      // Attaching does not emit, so a value that is out of date stays so until the source's next
      // change. The no-op tracker leaves the lifetime to the returned handle, which the derived
      // value gives up when its last subscriber leaves.
      return src->SubscribeWithoutEmit(NoOpDisposableTracker::instance, [this, lastSeen, f, push](const int& a) {
        lastSeen->set_value(src->version());
        ++computes;
        push(f(a));
      });
    };
    return std::make_shared<RxVal<int>>(
        initial, RecomputeValue::FromCompute(Val<>::A([this] { return src->version(); }), lastSeen, compute),
        subscribe);
  }
  std::shared_ptr<ISubscription> Record(const std::shared_ptr<IRxVal<int>>& rx) {
    // Emits the current value on subscribing, so got starts with it. Several subscriptions made
    // this way write to the same list.
    return Ops::Subscribe(rx, tracker, [this](const int& v) { got.push_back(v); });
  }

  std::shared_ptr<IRxRef<int>> src = RxRef<>::A(1);
  int computes = 0;
  std::vector<int> got;
};

int Twice(int v) { return v * 2; }
// Maps 1 and 5 to the same 0, for changes of the source that leave the derived value equal.
int Tens(int v) { return v / 10; }

TEST_F(RxValTest, AFreshValueHoldsItsInitialValueAtVersionZero) {
  auto rx = Derive(Twice);
  EXPECT_EQ(computes, 1);
  EXPECT_EQ(rx->version(), RxVersion(0));
  EXPECT_EQ(rx->value(), 2);
  EXPECT_EQ(computes, 1);
  EXPECT_EQ(rx->subscriberCount(), 0);
  EXPECT_EQ(src->subscriberCount(), 0);  // nothing is attached before a subscriber comes
}

TEST_F(RxValTest, AnUnsubscribedReadRecomputesOnlyAfterTheSourceVersionMoved) {
  auto rx = Derive(Twice);
  src->set_value(2);
  // The write alone costs nothing; the work waits for the read, which brings the count to 2.
  EXPECT_EQ(computes, 1);  // nothing runs while nobody reads
  EXPECT_EQ(rx->value(), 4);
  EXPECT_EQ(rx->version(), RxVersion(1));
  EXPECT_EQ(rx->value(), 4);
  EXPECT_EQ(computes, 2);
  src->set_value(3);
  // Asking for the version has to pull, since the answer depends on whether the recomputed value
  // differs. Here 6 replaces 4 and gives version 2.
  EXPECT_EQ(rx->version(), RxVersion(2));  // reading the version pulls too
  EXPECT_EQ(computes, 3);
}

TEST_F(RxValTest, ARecomputedEqualValueLeavesTheVersion) {
  auto rx = Derive(Tens);
  src->set_value(5);
  // 5 / 10 is 0 again. The computation did run, as the count shows, but an equal result is no
  // change, so the version stays at 0.
  EXPECT_EQ(rx->value(), 0);
  EXPECT_EQ(rx->version(), RxVersion(0));
  EXPECT_EQ(computes, 2);
}

TEST_F(RxValTest, SubscribingToAStaleValueRecomputesAndEmitsTheNewValueOnce) {
  auto rx = Derive(Twice);
  src->set_value(5);
  // Subscribing pulls before the first call, so the subscriber gets 10 alone and not the old 2
  // followed by 10.
  Record(rx);
  EXPECT_EQ(got, (std::vector<int>{10}));
  EXPECT_EQ(rx->version(), RxVersion(1));
  EXPECT_EQ(src->subscriberCount(), 1);
}

TEST_F(RxValTest, OneCallableObjectGetsTheFirstCallAndEveryChange) {
  auto rx = Derive(Twice);
  std::vector<int> calls;
  // The counter lives inside the callable. If the first call used one copy and the changes
  // another, the list would read 1, 1, 2.
  Ops::Subscribe(rx, tracker, [&calls, count = 0](const int&) mutable { calls.push_back(++count); });
  src->set_value(2);
  src->set_value(3);
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
}

TEST_F(RxValTest, WhileSubscribedTheSourcePushesAndReadsComputeNothing) {
  auto rx = Derive(Twice);
  Record(rx);
  src->set_value(2);
  src->set_value(3);
  EXPECT_EQ(got, (std::vector<int>{2, 4, 6}));
  EXPECT_EQ(rx->version(), RxVersion(2));
  // The pushes have already stored 6, so a subscribed value answers from its field and does not
  // ask the strategy.
  int before = computes;
  EXPECT_EQ(rx->value(), 6);
  EXPECT_EQ(computes, before);
}

TEST_F(RxValTest, APushedEqualValueIsSwallowed) {
  auto rx = Derive(Tens);
  Record(rx);
  // The push computes 0 and finds it equal to the stored value, so nobody is called. 12 / 10 is 1
  // and goes through.
  src->set_value(5);
  EXPECT_EQ(got, (std::vector<int>{0}));
  EXPECT_EQ(rx->version(), RxVersion(0));
  src->set_value(12);
  EXPECT_EQ(got, (std::vector<int>{0, 1}));
  EXPECT_EQ(rx->version(), RxVersion(1));
}

TEST_F(RxValTest, SubscribeWithoutEmitDoesNotPull) {
  auto rx = Derive(Twice);
  src->set_value(5);
  // Contrast with Record, which would have pulled and delivered 10 here.
  rx->SubscribeWithoutEmit(tracker, [this](const int& v) { got.push_back(v); });
  EXPECT_TRUE(got.empty());
  EXPECT_EQ(rx->value(), 2);  // subscribed, so the stale value is kept until a push
  src->set_value(6);
  EXPECT_EQ(got, (std::vector<int>{12}));
}

TEST_F(RxValTest, TheLastSubscriberDetachesAndLaterReadsPullOnlyWhenTheSourceMoved) {
  auto rx = Derive(Twice);
  auto subscription = Record(rx);
  src->set_value(2);
  subscription->Unsubscribe();
  EXPECT_EQ(src->subscriberCount(), 0);
  // Two computations so far, at creation and for the pushed 2. The next read must add none, and
  // the one after the write of 3 exactly one.
  int before = computes;
  EXPECT_EQ(rx->value(), 4);
  EXPECT_EQ(computes, before);  // the push kept the last-seen version current
  src->set_value(3);
  EXPECT_EQ(rx->value(), 6);
  EXPECT_EQ(computes, before + 1);
}

TEST_F(RxValTest, SecondSubscribersShareTheOneUpstreamSubscription) {
  auto rx = Derive(Twice);
  auto a = Record(rx);
  auto b = Record(rx);
  // The second subscriber also gets the current 2 on arrival, though no new upstream subscription
  // is made for it.
  EXPECT_EQ(got, (std::vector<int>{2, 2}));
  EXPECT_EQ(src->subscriberCount(), 1);
  a->Unsubscribe();
  EXPECT_EQ(src->subscriberCount(), 1);
  b->Unsubscribe();
  EXPECT_EQ(src->subscriberCount(), 0);
  Record(rx);
  EXPECT_EQ(src->subscriberCount(), 1);  // a later first subscriber attaches again
}

TEST_F(RxValTest, AnEarlierSubscriberOfTheSourceSeesThePreviousDerivedValue) {
  std::shared_ptr<RxVal<int>> rx;
  std::vector<int> seenByEarlier;
  Ops::Subscribe(src, tracker, [&](const int&) {
    // The check is needed because subscribing calls this at once, while rx is still empty.
    if (rx) seenByEarlier.push_back(rx->value());
  });
  rx = Derive(Twice);
  Record(rx);
  src->set_value(7);
  // The source calls its subscribers in the order they came, so this one runs before rx has been
  // given the 7. As rx is subscribed, the read inside does not pull and returns the old 2.
  EXPECT_EQ(seenByEarlier, (std::vector<int>{2}));
  EXPECT_EQ(rx->value(), 14);
}

TEST_F(RxValTest, AChainOfUnsubscribedValuesUpdatesFromTheBottomOnOneRead) {
  auto first = Derive(Twice);
  auto lastSeen = Ref<>::A(first->version());
  int secondComputes = 0;
  // Captures by reference, so the second value may be used only while these locals exist. Reading
  // the first value in here is what carries the change upward.
  auto compute = [&] {
    ++secondComputes;
    return first->value() + 1;
  };
  auto second = std::make_shared<RxVal<int>>(
      compute(), RecomputeValue::FromCompute(Val<>::A([&] { return first->version(); }), lastSeen, compute),
      SubscribeToSource<int>([](const std::function<void(const int&)>&) -> std::shared_ptr<ISubscription> {
        return Subscription::Empty;  // never subscribed in this test
      }));
  src->set_value(10);
  // Checking the first value's version pulls it to 20, and the second then computes 20 + 1. Each
  // level has run twice in all, at creation and for this read; the repeated read adds nothing.
  EXPECT_EQ(second->value(), 21);
  EXPECT_EQ(second->value(), 21);
  EXPECT_EQ(secondComputes, 2);
  EXPECT_EQ(computes, 2);
}

TEST_F(RxValTest, TextReadsTheFieldsWithoutPulling) {
  auto rx = Derive(Twice);
  src->set_value(3);
  // The source is at 3, yet the text shows 2 and version 0: producing it must not run a
  // computation. Subscribing then pulls, which gives the 6 at version 1.
  EXPECT_EQ(rx->ToString(), "RxVal(0 subs, version=RxVersion(0), last known value=2)");
  Record(rx);
  Record(rx);
  EXPECT_EQ(rx->ToString(), "RxVal(2 subs, version=RxVersion(1), last known value=6)");
}

TEST_F(RxValTest, AFailureOfTheFirstCallReachesTheSubscriber) {
  auto rx = Derive(Twice);
  // The first call is made inside Subscribe, on the caller's stack, so the exception comes out
  // there and nothing is logged.
  EXPECT_THROW(Ops::Subscribe(rx, tracker, [](const int&) { throw std::runtime_error("first"); }), std::runtime_error);
  EXPECT_TRUE(exceptions.empty());
}

TEST_F(RxValTest, AFailingPullReachesTheReader) {
  // Accepts the initial 1, so the value can be created, and fails only once the source holds 2.
  auto rx = Derive([](int v) -> int {
    if (v == 2) throw std::runtime_error("pull");
    return v;
  });
  src->set_value(2);
  EXPECT_THROW(rx->value(), std::runtime_error);
  EXPECT_EQ(rx->value(), 1);  // the version was recorded before the throw: no second attempt
}

// Pushes through a subject; the strategy never recomputes.
class PushedRxValTest : public TestCommon::LogRecorder {
 protected:
  template <class A>
  static SubscribeToSource<A> From(std::shared_ptr<Subject2<A>> subject) {
    // The subject is captured by value, so the function keeps it alive. The returned handle is the
    // only way to detach, since the no-op tracker does not end the subscription.
    return [subject](const std::function<void(const A&)>& push) {
      return Ops::Subscribe(subject, NoOpDisposableTracker::instance, push);
    };
  }
  // The tests dispose this themselves after subscribing with lambdas that refer to locals, so that
  // no delivery can reach a local that is gone.
  std::shared_ptr<DisposableTracker> tracker = DisposableTracker::New();
};

using Box = std::shared_ptr<const int>;
// Compares what the boxes hold rather than their addresses, so two separate boxes with 1 count as
// equal. Both methods read through the pointer, so an empty box must not be passed.
class SameContent final : public Support::IEqualityComparer<Box> {
 public:
  bool Equals(const Box& a, const Box& b) const override { return *a == *b; }
  int32_t GetHashCode(const Box& v) const override { return *v; }
};

TEST_F(PushedRxValTest, AnEqualPushKeepsTheStoredObjectAndReachesNobody) {
  auto subject = std::make_shared<Subject2<Box>>();
  Box first = std::make_shared<const int>(1);
  auto rx =
      std::make_shared<RxVal<Box>>(first, RecomputeValue::Never<Box>(), From(subject), std::make_shared<SameContent>());
  int calls = 0;
  Ops::Subscribe(rx, tracker, [&](const Box&) { ++calls; });
  subject->Push(std::make_shared<const int>(1));
  // Compares addresses: the pushed box has the same content, so the first box is kept and not
  // swapped for its equal.
  EXPECT_EQ(rx->value().get(), first.get());
  EXPECT_EQ(rx->version(), RxVersion(0));
  EXPECT_EQ(calls, 1);
  subject->Push(std::make_shared<const int>(2));
  EXPECT_EQ(*rx->value(), 2);
  EXPECT_EQ(rx->version(), RxVersion(1));
  // One call for the emission on subscribing and one for the box with 2.
  EXPECT_EQ(calls, 2);
  tracker->Dispose();
}

TEST_F(PushedRxValTest, AnUpstreamThatEmitsWhileAttachingCallsTheFirstSubscriberOnce) {
  auto eager =
      std::make_shared<RxVal<int>>(0, RecomputeValue::Never<int>(), [](const std::function<void(const int&)>& push) {
        // Pushes while the first subscriber is still being attached. The subscriber must then see
        // 7 once, neither the initial 0 before it nor a second 7 from the first call.
        push(7);
        return std::shared_ptr<ISubscription>(Subscription::Empty);
      });
  std::vector<int> got;
  Ops::Subscribe(eager, tracker, [&](const int& v) { got.push_back(v); });
  EXPECT_EQ(got, (std::vector<int>{7}));
  EXPECT_EQ(eager->version(), RxVersion(1));
  tracker->Dispose();
}

TEST_F(PushedRxValTest, NeverKeepsTheLastPushedValueAndAlwaysAsksOnEveryRead) {
  auto subject = std::make_shared<Subject2<int>>();
  auto never = std::make_shared<RxVal<int>>(5, RecomputeValue::Never<int>(), From(subject));
  auto subscription = Ops::Subscribe(never, tracker, [](const int&) {});
  subject->Push(6);
  subscription->Unsubscribe();
  subject->Push(7);  // detached: not seen
  // Reading cannot bring in the missed 7, because this strategy has nothing to recompute; the last
  // value seen while attached stays.
  EXPECT_EQ(never->value(), 6);
  EXPECT_EQ(never->version(), RxVersion(1));

  int calls = 0;
  auto always = std::make_shared<RxVal<int>>(0, RecomputeValue::Always([&] { return ++calls; }), From(subject));
  EXPECT_EQ(always->value(), 1);
  EXPECT_EQ(always->value(), 2);
  // The two reads above gave 1 and 2, and asking for the version pulls a third time, so the value
  // is 3 by now and the version with it.
  EXPECT_EQ(always->version(), RxVersion(3));
  tracker->Dispose();
}

TEST_F(PushedRxValTest, ValuesPushedDuringADeliveryArriveInOrderAndTheLastOneStays) {
  auto subject = std::make_shared<Subject2<int>>();
  auto rx = std::make_shared<RxVal<int>>(0, RecomputeValue::Never<int>(), From(subject));
  std::vector<int> a, b;
  Ops::Subscribe(rx, tracker, [&](const int& v) {
    a.push_back(v);
    // Pushes 2 and 3 before the second subscriber has received 1. If they were delivered on the
    // spot, b would read 0, 2, 3, 1 and the value could end at 1.
    if (v == 1) {
      subject->Push(2);
      subject->Push(3);
    }
  });
  Ops::Subscribe(rx, tracker, [&](const int& v) { b.push_back(v); });
  subject->Push(1);
  EXPECT_EQ(a, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(b, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(rx->value(), 3);
  EXPECT_EQ(rx->version(), RxVersion(3));
  tracker->Dispose();
}

TEST_F(PushedRxValTest, ASubscriberAddedDuringItsOwnDeliveryGetsTheCurrentValueOnly) {
  auto subject = std::make_shared<Subject2<int>>();
  auto rx = std::make_shared<RxVal<int>>(0, RecomputeValue::Never<int>(), From(subject));
  std::vector<int> late;
  bool added = false;
  Ops::Subscribe(rx, tracker, [&](const int& v) {
    if (v == 1 && !added) {
      added = true;
      // Joins while 1 is being delivered and gets that 1 from subscribing. The delivery under way
      // must not hand it over again, or the list would read 1, 1, 2.
      Ops::Subscribe(rx, tracker, [&](const int& w) { late.push_back(w); });
    }
  });
  subject->Push(1);
  subject->Push(2);
  EXPECT_EQ(late, (std::vector<int>{1, 2}));
  tracker->Dispose();
}

TEST(RecomputeValueTest, CheckForValueChangeStoresTheCurrentValueInEveryCase) {
  class SameTens final : public Support::IEqualityComparer<int> {
   public:
    // Equal when the tens agree, so values that differ can still count as unchanged, which shows
    // whether the slot is written in that case as well.
    bool Equals(const int& a, const int& b) const override { return a / 10 == b / 10; }
    int32_t GetHashCode(const int& v) const override { return v / 10; }
  };
  auto sameTens = std::make_shared<SameTens>();
  auto lastSeen = Ref<>::A(1);
  // 1 and 5 share their tens, so the answer is no change, yet the slot moves on to 5. 15 then
  // differs from it and is stored too.
  EXPECT_FALSE(RecomputeValue::CheckForValueChange(5, lastSeen, sameTens));
  EXPECT_EQ(lastSeen->value(), 5);
  EXPECT_TRUE(RecomputeValue::CheckForValueChange(15, lastSeen, sameTens));
  EXPECT_EQ(lastSeen->value(), 15);

  RxVersion slot(3);
  // The overload for versions compares them directly and writes into the slot passed by reference,
  // with no comparer needed.
  EXPECT_FALSE(RecomputeValue::CheckForValueChange(RxVersion(3), slot));
  EXPECT_TRUE(RecomputeValue::CheckForValueChange(RxVersion(4), slot));
  EXPECT_EQ(slot, RxVersion(4));
}

TEST(RecomputeValueTest, CheckForAnyVersionChangeUpdatesEverySlot) {
  Engine::ScopedContext context;
  auto a = RxRef<>::A(0), b = RxRef<>::A(0), c = RxRef<>::A(0);
  std::vector<std::shared_ptr<IRxVal<int>>> sources{a, b, c};
  auto seen = RecomputeValue::GetLastSeenVersions(sources);
  // New references start at version 0, the same as a version built without arguments, so the list
  // equals three defaults.
  EXPECT_EQ(seen, (std::vector<RxVersion>(3)));
  EXPECT_FALSE(RecomputeValue::CheckForAnyVersionChange(sources, seen));
  a->set_value(1);
  c->set_value(1);
  c->set_value(2);
  // The first source already settles the answer, but the check must go on through the list.
  // Stopping there would leave the third slot at 0, and the next call would report the same change
  // again.
  EXPECT_TRUE(RecomputeValue::CheckForAnyVersionChange(sources, seen));
  EXPECT_EQ(seen, (std::vector<RxVersion>{RxVersion(1), RxVersion(0), RxVersion(2)}));
  EXPECT_FALSE(RecomputeValue::CheckForAnyVersionChange(sources, seen));
}

TEST(RecomputeValueTest, CheckForAnyVersionChangeRefusesSlotsOfAnotherLength) {
  Engine::ScopedContext context;
  std::vector<std::shared_ptr<IRxVersioned>> sources{RxRef<>::A(0), RxRef<>::A(0), RxRef<>::A(0)};
  std::vector<RxVersion> seen(2);
  try {
    // Three sources against two slots cannot be paired up, so the call must throw. The message
    // names the number of sources first, then the number of slots.
    RecomputeValue::CheckForAnyVersionChange(sources, seen);
    FAIL() << "no failure";
  } catch (const Support::ArgumentException& e) {
    EXPECT_EQ(e.Message(), "3 != 2, they should be identical!");
  }
}

TEST(RecomputeValueTest, FromComputeOverAListComputesOnlyWhenSomeVersionMoved) {
  Engine::ScopedContext context;
  auto a = RxRef<>::A(1), b = RxRef<>::A(2);
  auto sources =
      std::make_shared<std::vector<std::shared_ptr<IRxRef<int>>>>(std::vector<std::shared_ptr<IRxRef<int>>>{a, b});
  // Held by shared pointer because the strategy updates it from call to call; the third call below
  // relies on the versions stored by the second.
  auto seen = std::make_shared<std::vector<RxVersion>>(RecomputeValue::GetLastSeenVersions(*sources));
  int computes = 0;
  auto strategy = RecomputeValue::FromCompute(sources, seen, [&] {
    ++computes;
    return a->value() + b->value();
  });
  // An empty option means that no version moved and the stored value stands. After b changes, the
  // sum 1 + 5 comes back as Some(6), and that is the one computation counted.
  EXPECT_EQ(strategy->recompute()(), Option<int>::None);
  b->set_value(5);
  EXPECT_EQ(strategy->recompute()(), Option<int>::Some(6));
  EXPECT_EQ(strategy->recompute()(), Option<int>::None);
  EXPECT_EQ(computes, 1);
}

TEST(RecomputeValueTest, StrategiesAroundCallables) {
  int calls = 0;
  // The callable decides for itself whether there is a new value, since its option is passed on as
  // it is. Always takes a plain result and wraps it in Some.
  auto given = RecomputeValue::A([&] { return Option<int>::Some(++calls); });
  EXPECT_EQ(given->recompute()(), Option<int>::Some(1));
  EXPECT_EQ(RecomputeValue::Always([] { return 4; })->recompute()(), Option<int>::Some(4));
  EXPECT_EQ(RecomputeValue::Never<int>()->recompute()(), Option<int>::None);
  // One function serves every Never of a type.
  using Fn = Option<int> (*)();
  auto first = RecomputeValue::Never<int>(), second = RecomputeValue::Never<int>();
  // The pointer is null unless the stored callable is a plain function of exactly this type, so it
  // has to be checked before the comparison reads through it.
  ASSERT_NE(first->recompute().target<Fn>(), nullptr);
  EXPECT_EQ(*first->recompute().target<Fn>(), *second->recompute().target<Fn>());
}

}  // namespace
