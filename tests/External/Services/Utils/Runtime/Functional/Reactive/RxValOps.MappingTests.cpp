/*
 * Checks the derived values that Map, Filter, FlatMap, Extract and OptFlatMap build over a
 * writable source. The fixtures share one pattern: build a derived value, write to the source,
 * then compare the delivered values, the version, the mapper calls and the subscriber counts. A
 * derived value is kept current in two ways: without subscribers a read pulls from the source, and
 * with subscribers a write to the source pushes through it. Many expected counts depend on which
 * way is in force, so moving a subscription, a read or a write to another place in a test changes
 * its numbers. Versions count changes of the derived value, not runs of the mapper.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/DisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableSubscribeOps.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxRef.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxValExts.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxValOps.Mapping.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/Subscription.hpp"
#include "support/Exceptions.hpp"
#include "tests/common/ReactiveTest.hpp"

namespace {

using Fablet::core::reactive::DisposableTracker;
using Fablet::core::reactive::IRxRef;
using Fablet::core::reactive::IRxVal;
using Fablet::core::reactive::ISubscription;
using Fablet::core::reactive::RxRef;
using Fablet::core::reactive::RxVal;
using Fablet::core::reactive::RxVersion;
using Fablet::core::reactive::Subscription;
using Quillon::Services::Functional::Option;
namespace Ops = Fablet::core::reactive::ObservableSubscribeOps;
namespace RxValOps = Fablet::core::reactive::RxValOps;
namespace RxValExts = Fablet::core::reactive::RxValExts;

// Common ground of the fixtures below: one int source, a counter of mapper runs and a list of
// deliveries. Derived fixtures add further sources or mappers but keep using these.
class MappingTest : public TestCommon::ReactiveTest<> {
 protected:
  // A Map of src that counts its mapper calls.
  std::shared_ptr<IRxVal<int>> CountedMap(int (*f)(int)) {
    // The counter goes up before f runs. The lambda keeps a pointer to the fixture, so the map
    // must not be read or pushed once the fixture is gone.
    return RxValOps::Map(src, [this, f](const int& v) {
      ++mapperCalls;
      return f(v);
    });
  }
  // Subscribing emits the current value at once, so into starts with the value at the time of the
  // call, followed by the changes. The vector is held by reference and must outlive any delivery.
  // Callers may drop the returned handle, because the tracker keeps the subscription going; they
  // keep it only to unsubscribe early.
  template <class A>
  std::shared_ptr<ISubscription> Record(const std::shared_ptr<IRxVal<A>>& rx, std::vector<A>& into) {
    return Ops::Subscribe(rx, tracker, [&into](const A& v) { into.push_back(v); });
  }

  // Starting at 1 makes the first Twice give 2 and the first Tens give 0, the values the tests
  // start from.
  std::shared_ptr<IRxRef<int>> src = RxRef<>::A(1);
  int mapperCalls = 0;
  std::vector<int> got;
};

int Twice(int v) { return v * 2; }
// Integer division sends a range of inputs to one result, 1 and 5 both to 0, which gives a source
// that changes under a mapped value that does not.
int Tens(int v) { return v / 10; }

TEST_F(MappingTest, MapRunsItsMapperOnceAtOnceAndNotAgainWithoutAChange) {
  auto twice = CountedMap(Twice);
  // The mapper has run before anyone reads, so creating a map calls it on the source's current
  // value.
  EXPECT_EQ(mapperCalls, 1);
  EXPECT_EQ(twice->value(), 2);
  EXPECT_EQ(twice->value(), 2);
  // The value computed at creation belongs to version 0; it does not count as a change.
  EXPECT_EQ(twice->version(), RxVersion(0));
  EXPECT_EQ(mapperCalls, 1);
}

TEST_F(MappingTest, MapOfASourceThatWentAndCameBackRecomputesOnceAndKeepsItsVersion) {
  auto twice = CountedMap(Twice);
  src->set_value(2);
  src->set_value(1);
  // The source is back at 1 but its version moved twice, and the map compares versions, not source
  // values. So it runs the mapper once more for both writes, gets 2 again, and an equal result
  // leaves its own version at 0.
  EXPECT_EQ(twice->value(), 2);
  EXPECT_EQ(mapperCalls, 2);
  EXPECT_EQ(twice->version(), RxVersion(0));
}

TEST_F(MappingTest, SubscribingToAMapWhoseSourceChangedDeliversTheRecomputedValue) {
  auto twice = CountedMap(Twice);
  src->set_value(4);
  // Subscribing pulls first: the source is at 4, so the first delivery is 8 and not the 2 stored
  // at creation. That pull makes version 1 and the push of 10 makes version 2.
  Record(twice, got);
  EXPECT_EQ(got, (std::vector<int>{8}));
  src->set_value(5);
  EXPECT_EQ(got, (std::vector<int>{8, 10}));
  EXPECT_EQ(twice->version(), RxVersion(2));
}

TEST_F(MappingTest, MapHoldsOneUpstreamSubscriptionOnlyWhileItHasSubscribers) {
  auto twice = CountedMap(Twice);
  auto a = Record(twice, got);
  auto b = Record(twice, got);
  EXPECT_EQ(src->subscriberCount(), 1);
  // The map must stay attached while b remains; the upstream subscription ends only with the last
  // subscriber.
  a->Unsubscribe();
  EXPECT_EQ(src->subscriberCount(), 1);
  b->Unsubscribe();
  EXPECT_EQ(src->subscriberCount(), 0);
  // Nobody is attached now, so the list keeps just the first emission to each of the two
  // subscribers.
  src->set_value(3);
  EXPECT_EQ(got, (std::vector<int>{2, 2}));
}

TEST_F(MappingTest, AfterTheLastSubscriberLeavesAReadWithoutAChangeRunsNoMapper) {
  auto twice = CountedMap(Twice);
  auto subscription = Record(twice, got);
  src->set_value(2);
  subscription->Unsubscribe();
  // The push of 2 has already stored 4 together with the source's version, so the read finds
  // nothing moved. Without that record the first read after detaching would run the mapper a
  // second time for the same source value.
  int before = mapperCalls;
  EXPECT_EQ(twice->value(), 4);
  EXPECT_EQ(mapperCalls, before);
}

TEST_F(MappingTest, APushThatMapsToTheSameValueIsNotDelivered) {
  auto tens = CountedMap(Tens);
  Record(tens, got);
  // 5 / 10 is 0, equal to the stored value, so neither the subscribers nor the version see this
  // push. 25 / 10 is 2 and passes.
  src->set_value(5);
  EXPECT_EQ(got, (std::vector<int>{0}));
  EXPECT_EQ(tens->version(), RxVersion(0));
  src->set_value(25);
  EXPECT_EQ(got, (std::vector<int>{0, 2}));
  EXPECT_EQ(tens->version(), RxVersion(1));
}

TEST_F(MappingTest, WritesFromInsideADeliveryReachTheMapsSubscribersInOrder) {
  auto twice = CountedMap(Twice);
  std::vector<int> other;
  // The write of 2 delivers 4 here, and two more writes follow before the second subscriber has
  // seen 4. They have to wait their turn: delivered at once, the other list would read 2, 6, 8, 4.
  // The test on 4 holds once, so the nested writes do not repeat.
  Ops::Subscribe(twice, tracker, [this](const int& v) {
    got.push_back(v);
    if (v == 4) {
      src->set_value(3);
      src->set_value(4);
    }
  });
  Record(twice, other);
  src->set_value(2);
  EXPECT_EQ(got, (std::vector<int>{2, 4, 6, 8}));
  EXPECT_EQ(other, got);
  EXPECT_EQ(twice->value(), 8);
  // Three changes after the initial 2, namely 4, 6 and 8, make version 3.
  EXPECT_EQ(twice->version(), RxVersion(3));
}

TEST_F(MappingTest, TheDataFormAndTheMapperFormAgree) {
  auto plus = [](const int& v, const int& data) { return v + data; };
  // The data form hands 100 to the mapper as a second argument on each run, so plus needs no
  // capture; 1 + 100 gives the first 101.
  auto withData = RxValOps::Map(src, 100, plus);
  auto withMapper = RxValOps::Map(src, [](const int& v) { return v + 100; });
  std::vector<int> fromData, fromMapper;
  Record(withData, fromData);
  Record(withMapper, fromMapper);
  src->set_value(2);
  src->set_value(3);
  EXPECT_EQ(fromData, (std::vector<int>{101, 102, 103}));
  EXPECT_EQ(fromData, fromMapper);
}

TEST_F(MappingTest, AChainOfMapsReadUnsubscribedFollowsTheSource) {
  std::shared_ptr<IRxVal<int>> chain = src;
  // Each turn drops the test's handle on the level below, so a map has to keep its own source
  // alive. Ten levels adding 1 turn 5 into 15.
  for (int i = 0; i < 10; ++i) chain = RxValOps::Map(chain, [](const int& v) { return v + 1; });
  src->set_value(5);
  EXPECT_EQ(chain->value(), 15);
  EXPECT_EQ(chain->version(), RxVersion(1));
  Record(chain, got);
  // With a subscriber on top, one write now passes through all ten levels as a push, and 6 + 10
  // arrives as 16.
  src->set_value(6);
  EXPECT_EQ(got, (std::vector<int>{15, 16}));
}

// Each level reads its source's version and then the value of that version, so one read of the top
// pulls the root once, whatever the length (a second pull per level made it quadratic).
TEST_F(MappingTest, AnUnsubscribedReadOfAChainPullsTheRootOnce) {
  int rootPulls = 0;
  // The root gives a new number on each pull, so rootPulls counts pulls and is the root's latest
  // value as well. Its subscribe function attaches to nothing, since this test only reads.
  auto root = std::make_shared<RxVal<int>>(
      0, RxVal<>::RecomputeValue<>::Always([&] { return ++rootPulls; }),
      [](const std::function<void(const int&)>&) { return std::shared_ptr<ISubscription>(Subscription::Empty); });
  std::shared_ptr<IRxVal<int>> chain = root;
  for (int i = 0; i < 10; ++i) chain = RxValOps::Map(chain, [](const int& v) { return v + 1; });
  // Building the chain has pulled the root too, so the count is taken after it and only the
  // difference is checked.
  const int pullsBefore = rootPulls;
  const int top = chain->value();
  EXPECT_EQ(rootPulls, pullsBefore + 1);
  // Must come before the version is read: that read pulls the root again, which raises rootPulls
  // and gives the top its second change, hence version 2 below.
  EXPECT_EQ(top, rootPulls + 10);
  EXPECT_EQ(chain->version(), RxVersion(2));
}

// A chain longer than one pass of the read's walk: levels run bottom first, each once per change.
class LongChainTest : public MappingTest {
 protected:
  // Maps from `from` on top of chain, level i adding 1 and recording i.
  std::shared_ptr<IRxVal<int>> Levels(std::shared_ptr<IRxVal<int>> chain, int from, int to) {
    // Creating a level runs its mapper at once, so ran already holds entries after this loop, and
    // the tests clear it before they measure.
    for (int i = from; i < to; ++i)
      chain = RxValOps::Map(chain, [this, i](const int& v) {
        // Compares the incoming value, not the level's index. It throws before the index is
        // recorded, so the failing level is missing from ran.
        if (v == failAt) throw std::runtime_error("mapper");
        ran.push_back(i);
        return v + 1;
      });
    return chain;
  }
  // The upper end is left out, as in Levels: Range(0, 3) is 0, 1, 2.
  static std::vector<int> Range(int from, int to) {
    std::vector<int> range;
    for (int i = from; i < to; ++i) range.push_back(i);
    return range;
  }

  std::vector<int> ran;
  // The chains here carry positive numbers, so -1 matches no input and switches the failure off.
  int failAt = -1;
};

TEST_F(LongChainTest, AReadRunsEveryLevelOnceFromTheBottom) {
  auto top = Levels(src, 0, 100);
  ran.clear();
  src->set_value(5);
  // 5 passes 100 levels that add 1 each. The order in ran shows that a level runs after the one it
  // reads from, and the second read below finds no version moved and runs none.
  EXPECT_EQ(top->value(), 105);
  EXPECT_EQ(ran, Range(0, 100));
  EXPECT_EQ(top->version(), RxVersion(1));
  ran.clear();
  EXPECT_EQ(top->value(), 105);
  EXPECT_TRUE(ran.empty());
}

// Longer than the levels one call of the walk gathers: a read of the middle brings up the levels below
// it, and a read of the top then runs only those above, in order, across the walk's batches.
TEST_F(LongChainTest, AVeryLongChainReadFromTheMiddleThenTheTop) {
  auto middle = Levels(src, 0, 150);
  auto top = Levels(middle, 150, 300);
  ran.clear();
  src->set_value(5);
  // 5 + 150 is 155. The levels above the middle stay untouched until the top is read, which then
  // adds another 150 without running the lower ones again.
  EXPECT_EQ(middle->value(), 155);
  EXPECT_EQ(ran, Range(0, 150));
  ran.clear();
  EXPECT_EQ(top->value(), 305);
  EXPECT_EQ(ran, Range(150, 300));
}

// A subscribed level is pushed and ends the walk; a FlatMap pulls its sources itself.
TEST_F(LongChainTest, ASubscribedLevelAndAFlatMapInTheMiddle) {
  auto middle = Levels(src, 0, 40);
  Record(middle, got);
  // With the source at 2 the middle is 42, thirty more levels make 72, and the mapper wraps 720 in
  // a new value; forty levels above add 40.
  auto flat = RxValOps::FlatMap(Levels(middle, 40, 70), [](const int& v) { return RxVal<>::A(v * 10); });
  auto top = Levels(flat, 70, 110);
  ran.clear();
  src->set_value(2);
  // The write alone ran these forty levels, because the middle has a subscriber. The read of the
  // top therefore starts at level 40.
  EXPECT_EQ(ran, Range(0, 40));
  ran.clear();
  EXPECT_EQ(top->value(), 720 + 40);
  EXPECT_EQ(ran, Range(40, 110));
  EXPECT_EQ(got, (std::vector<int>{41, 42}));
}

// A failure stops the read where the nested calls would have stopped it: the failed level has taken
// the version it failed on, so it and the levels above keep their values until the next change.
TEST_F(LongChainTest, AFailingLevelLeavesTheLevelsAboveAsTheyWere) {
  auto top = Levels(src, 0, 100);
  // Level i receives 2 + i, so level 60 is the one that meets 62. This is set after the chain is
  // built: with the source at 1, level 61 receives 62 and creating it would already throw.
  failAt = 2 + 60;
  ran.clear();
  src->set_value(2);
  EXPECT_THROW(top->value(), std::runtime_error);
  EXPECT_EQ(ran, Range(0, 60));
  failAt = -1;
  ran.clear();
  // Still 1 + 100 from creation. Switching the failure off does not trigger a retry, because the
  // failed level finds its source's version unchanged.
  EXPECT_EQ(top->value(), 101);
  EXPECT_TRUE(ran.empty());
  src->set_value(3);
  EXPECT_EQ(top->value(), 103);
  EXPECT_EQ(ran, Range(0, 100));
  // The top went from 101 straight to 103, one change, so the failed read in between left no trace
  // in its version.
  EXPECT_EQ(top->version(), RxVersion(1));
}

TEST_F(MappingTest, AMapOwnedOnlyByItsSubscriptionLivesUntilItsTrackerIsDisposed) {
  std::weak_ptr<IRxVal<int>> weak;
  {
    // The block drops the test's only handle, so from its end on the map lives through the
    // subscription alone.
    auto twice = RxValOps::Map(src, Twice);
    weak = twice;
    Record(twice, got);
  }
  ASSERT_FALSE(weak.expired());  // the source's record holds it while it is attached
  src->set_value(3);
  EXPECT_EQ(got, (std::vector<int>{2, 6}));
  // Disposing ends the subscription, which detaches the map from the source and so releases the
  // last thing that held it.
  tracker->Dispose();
  EXPECT_TRUE(weak.expired());
  EXPECT_EQ(src->subscriberCount(), 0);
}

TEST_F(MappingTest, MapperFailures) {
  auto failing = [](const int& v) -> int {
    if (v == 2) throw std::runtime_error("mapper");
    return v;
  };
  src->set_value(2);
  EXPECT_THROW(RxValOps::Map(src, failing), std::runtime_error);  // at creation
  // Back to a value the mapper accepts, otherwise the next creation would throw as well.
  src->set_value(1);
  auto mapped = RxValOps::Map(src, failing);
  src->set_value(2);
  EXPECT_THROW(mapped->value(), std::runtime_error);  // during a pull
  // The failed pull does no lasting harm: 3 moves the source's version, and subscribing pulls and
  // delivers 3.
  src->set_value(3);
  Record(mapped, got);
  src->set_value(2);  // during a push: logged, and that upstream subscription ends
  EXPECT_EQ(exceptions.size(), 1u);
  src->set_value(4);
  EXPECT_EQ(got, (std::vector<int>{3}));
  // The map still has its subscriber, so a read does not pull, and since its upstream subscription
  // has ended the 4 does not arrive either. It stays at 3.
  EXPECT_EQ(mapped->value(), 3);
}

TEST_F(MappingTest, AnEmptySourceIsANullReference) {
  std::shared_ptr<IRxVal<int>> none;
  // The empty pointer is refused when the operator is called, not at the first read.
  EXPECT_THROW(RxValOps::Map(none, Twice), Support::NullReferenceException);
  EXPECT_THROW(RxValOps::FlatMap(none, [](const int&) { return RxVal<>::A(1); }), Support::NullReferenceException);
}

// The source is written twice from inside its own delivery, and the map's only subscriber leaves at
// the first value: the second never reaches the map, whose recorded version already counts it.
TEST_F(MappingTest, AMapLeftFromInsideADeliveryDoesNotKeepAStaleValue) {
  auto twice = CountedMap(Twice);
  // Subscribed to the source before the map is, so it runs first: when 2 reaches the map, the
  // source already holds 4 and stands at version 3.
  Ops::Subscribe(src, tracker, [this](const int& v) {
    if (v == 2) {
      src->set_value(3);
      src->set_value(4);
    }
  });
  RxValExts::SubscribeWithoutEmitForOneEvent(twice, tracker, [this](const int& v) { got.push_back(v); });
  src->set_value(2);
  EXPECT_EQ(got, (std::vector<int>{4}));  // twice 2
  // Comparing versions alone would find nothing moved and keep 4. The read has to recompute from
  // the source's 4, and the second read shows that the result stays.
  EXPECT_EQ(twice->value(), 8);
  EXPECT_EQ(twice->value(), 8);
}

TEST_F(MappingTest, FilterStartsAtTheReplacementWhenTheInitialValueIsRejected) {
  // The predicate is v > 1, so the initial 1 is rejected and -1 takes its place. Later 5 passes
  // and 0 is replaced by -1 again, which is a change from 5 and so is delivered.
  auto positive = RxValOps::Filter(
      src, [](const int& v) { return v > 1; }, -1);
  EXPECT_EQ(positive->value(), -1);
  Record(positive, got);
  src->set_value(5);
  src->set_value(0);
  EXPECT_EQ(got, (std::vector<int>{-1, 5, -1}));
}

TEST_F(MappingTest, FilterWithAGetterCallsItForEveryRejectedValue) {
  int calls = 0;
  // The getter gives a new number on each call: -1 at creation, -2 for the pulled 3, -3 for the
  // pushed 5. The accepted 4 does not call it, so the count ends at 3.
  auto even = RxValOps::Filter(
      src, [](const int& v) { return v % 2 == 0; }, [&] { return -(++calls); });
  EXPECT_EQ(calls, 1);  // the initial 1 is rejected
  src->set_value(3);
  EXPECT_EQ(even->value(), -2);  // a pull
  Record(even, got);
  src->set_value(5);  // a push
  src->set_value(4);
  EXPECT_EQ(got, (std::vector<int>{-2, -3, 4}));
  EXPECT_EQ(calls, 3);
}

TEST(FilterMapperTest, KeepsAcceptedValuesAndReplacesTheOthers) {
  // Builds a plain function with no source behind it. The getter form asks anew for each rejected
  // input, so -5 gives -1 and then -2, while the accepted 5 does not touch the counter.
  auto byValue = RxValOps::FilterMapper([](const int& v) { return v > 0; }, 0);
  EXPECT_EQ(byValue(5), 5);
  EXPECT_EQ(byValue(-5), 0);
  int calls = 0;
  auto byGetter = RxValOps::FilterMapper([](const int& v) { return v > 0; }, [&] { return --calls; });
  EXPECT_EQ(byGetter(5), 5);
  EXPECT_EQ(byGetter(-5), -1);
  EXPECT_EQ(byGetter(-5), -2);
}

class FlatMapTest : public MappingTest {
 protected:
  // src selects x while it is odd, y while it is even.
  std::shared_ptr<IRxVal<int>> Select() {
    // Hands out the inner value itself, not its content, so the result can go on following it. The
    // counter shows when a selection was made, as opposed to an inner value read again.
    return RxValOps::FlatMap(src, [this](const int& v) {
      ++mapperCalls;
      return v % 2 ? x : y;
    });
  }
  std::shared_ptr<IRxRef<int>> x = RxRef<>::A(10);
  std::shared_ptr<IRxRef<int>> y = RxRef<>::A(20);
};

TEST_F(FlatMapTest, FollowsOnlyTheSelectedInnerValue) {
  auto selected = Select();
  EXPECT_EQ(mapperCalls, 1);
  Record(selected, got);
  x->set_value(11);
  // The switch delivers y's current 20 at once and drops the subscription to x, which is why x
  // ends with no subscribers.
  src->set_value(2);  // switches to y
  x->set_value(12);   // no longer followed
  y->set_value(21);
  EXPECT_EQ(got, (std::vector<int>{10, 11, 20, 21}));
  EXPECT_EQ(x->subscriberCount(), 0);
  EXPECT_EQ(y->subscriberCount(), 1);
  EXPECT_EQ(src->subscriberCount(), 1);
  // Ending the one subscription has to release both upstream ones, on the source and on the
  // selected inner value.
  tracker->Dispose();
  EXPECT_EQ(y->subscriberCount(), 0);
  EXPECT_EQ(src->subscriberCount(), 0);
}

TEST_F(FlatMapTest, AnUnsubscribedReadAfterAnInnerChangeCallsNoMapper) {
  auto selected = Select();
  x->set_value(15);
  // The source has not moved, so the earlier selection of x still holds and only x is read.
  // Writing 4 to the source does select again, and the mapper runs a second time.
  EXPECT_EQ(selected->value(), 15);
  EXPECT_EQ(mapperCalls, 1);
  EXPECT_EQ(selected->version(), RxVersion(1));
  src->set_value(4);
  EXPECT_EQ(selected->value(), 20);
  EXPECT_EQ(mapperCalls, 2);
}

TEST_F(FlatMapTest, SelectingTheSameInnerValueRenewsItsSubscription) {
  auto selected = Select();
  Record(selected, got);
  src->set_value(3);  // x again: renewed, its equal value swallowed
  src->set_value(5);
  EXPECT_EQ(got, (std::vector<int>{10}));
  // The two renewals each replaced the old subscription. Had they added to it, x would have three
  // subscribers here.
  EXPECT_EQ(x->subscriberCount(), 1);
  EXPECT_EQ(mapperCalls, 3);
  x->set_value(13);
  EXPECT_EQ(got, (std::vector<int>{10, 13}));
}

TEST_F(FlatMapTest, AChangeOfTheNewInnerValueWhileItIsPushedIsNotLost) {
  auto selected = Select();
  Record(selected, got);
  Ops::Subscribe(selected, tracker, [this](const int& v) {
    // Writes to y while its first value is still being delivered. The 22 must follow the 20 and
    // remain the stored value; the condition holds once, so the write does not repeat.
    if (v == 20) y->set_value(22);
  });
  src->set_value(2);
  EXPECT_EQ(got, (std::vector<int>{10, 20, 22}));
  EXPECT_EQ(selected->value(), 22);
}

TEST_F(FlatMapTest, AfterTheLastSubscriberLeavesReadsSeeLaterChanges) {
  auto selected = Select();
  auto subscription = Record(selected, got);
  subscription->Unsubscribe();
  // Both parts have to be watched after detaching: this moves the inner value, and the write of 2
  // below moves the selection.
  x->set_value(16);
  EXPECT_EQ(selected->value(), 16);
  src->set_value(2);
  EXPECT_EQ(selected->value(), 20);
}

TEST_F(FlatMapTest, AFlatMapLeftFromInsideADeliveryDoesNotKeepAStaleValue) {
  auto selected = Select();
  // Attached to x before the flat map is, so x already holds 13 when 11 reaches the flat map,
  // whose one subscriber then leaves.
  Ops::Subscribe(x, tracker, [this](const int& v) {
    if (v == 11) {
      x->set_value(12);
      x->set_value(13);
    }
  });
  RxValExts::SubscribeWithoutEmitForOneEvent(selected, tracker, [this](const int& v) { got.push_back(v); });
  x->set_value(11);
  EXPECT_EQ(got, (std::vector<int>{11}));
  EXPECT_EQ(selected->value(), 13);
  EXPECT_EQ(mapperCalls, 1);  // the selection stands; only the inner value is read again
}

class OptionMappingTest : public MappingTest {
 protected:
  // Starts at None, so the first thing a subscriber sees is None although both inner values
  // already hold 7.
  std::shared_ptr<IRxRef<Option<int>>> opt = RxRef<>::A(Option<int>::None);
  std::shared_ptr<IRxRef<Option<int>>> innerOpt = RxRef<>::A(Option<>::Some(7));
  std::shared_ptr<IRxRef<int>> inner = RxRef<>::A(7);
  std::vector<Option<int>> seen;

  // Every form shows None while the source holds None and follows the extracted value once it holds
  // Some.
  template <class Extractor>
  void ExpectFollowsOnceSome(Extractor extractor, const std::function<void(int)>& changeInner) {
    // The steps give None, then Some(7) when the source turns to Some(1), Some(9) from the inner
    // change, and None again. The last inner change to 10 must add nothing, because the inner
    // value is no longer followed.
    auto result = RxValOps::OptFlatMap(opt, extractor);
    Record(result, seen);
    opt->set_value(Option<>::Some(1));
    changeInner(9);
    opt->set_value(Option<int>::None);
    changeInner(10);
    EXPECT_EQ(seen,
              (std::vector<Option<int>>{Option<int>::None, Option<>::Some(7), Option<>::Some(9), Option<int>::None}));
  }
};

TEST_F(OptionMappingTest, ExtractOfSomeFollowsTheValueInSome) {
  // The same object under its read-only type, so that Extract is tried with both kinds of handle.
  // One result is read without a subscriber and the other is pushed.
  std::shared_ptr<IRxVal<int>> asVal = inner;
  auto fromVal = RxValOps::Extract(Option<>::Some(asVal));
  auto fromRef = RxValOps::Extract(Option<>::Some(inner));
  EXPECT_EQ(fromVal->value(), Option<>::Some(7));
  Record(fromRef, seen);
  inner->set_value(8);
  EXPECT_EQ(seen, (std::vector<Option<int>>{Option<>::Some(7), Option<>::Some(8)}));
  EXPECT_EQ(fromVal->value(), Option<>::Some(8));
}

TEST_F(OptionMappingTest, ExtractOfNoneIsNoneForEver) {
  auto none = RxValOps::Extract(Option<std::shared_ptr<IRxVal<int>>>::None);
  Record(none, seen);
  Record(none, seen);
  EXPECT_EQ(seen, (std::vector<Option<int>>{Option<int>::None, Option<int>::None}));
  EXPECT_EQ(none->version(), RxVersion(0));
  // Two subscribers were just added, yet the count is 0: a value that cannot change keeps no
  // record of them.
  EXPECT_EQ(none->subscriberCount(), 0);
}

TEST_F(OptionMappingTest, OptFlatMapToAValueOfOptions) {
  // The inner value already holds options, so the result shows Some(7) as it is and does not wrap
  // it a second time.
  ExpectFollowsOnceSome([this](const int&) { return innerOpt; },
                        [this](int v) { innerOpt->set_value(Option<>::Some(v)); });
}
TEST_F(OptionMappingTest, OptFlatMapToAPlainValue) {
  // Here the inner value is a bare 7, and OptFlatMap adds the Some itself.
  ExpectFollowsOnceSome([this](const int&) { return inner; }, [this](int v) { inner->set_value(v); });
}
TEST_F(OptionMappingTest, OptFlatMapToAnOptionalValueOfOptions) {
  ExpectFollowsOnceSome(
      [this](const int& a) { return a > 0 ? Option<>::Some(innerOpt) : Option<decltype(innerOpt)>::None; },
      [this](int v) { innerOpt->set_value(Option<>::Some(v)); });
}
TEST_F(OptionMappingTest, OptFlatMapToAnOptionalPlainValue) {
  ExpectFollowsOnceSome([this](const int& a) { return a > 0 ? Option<>::Some(inner) : Option<decltype(inner)>::None; },
                        [this](int v) { inner->set_value(v); });
}

TEST_F(OptionMappingTest, AnOptionalExtractorThatGivesNoneShowsNone) {
  // The source holds Some here and the None comes from the extractor, so the result must be empty
  // for that reason too.
  auto result = RxValOps::OptFlatMap(opt, [](const int&) { return Option<std::shared_ptr<IRxVal<int>>>::None; });
  opt->set_value(Option<>::Some(1));
  EXPECT_EQ(result->value(), Option<int>::None);
}

}  // namespace
