/*
 * Tests the operators that treat each event by itself or with a small counter: mapping, filtering,
 * collecting, skipping and numbering. A derived stream holds one subscription to its source while
 * it has subscribers, and a counter belongs to that activation, so later subscribers share it and
 * a new activation starts afresh. Disposing the tracker is how the tests end an activation before
 * subscribing to the same stream again. Reactive values as sources and a throwing mapper come
 * last.
 */
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableOps.Elementwise.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/DisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableSubscribeOps.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxRef.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/Subject2.hpp"
#include "External/Services/Utils/Runtime/Functional/Unit.hpp"
#include "support/Exceptions.hpp"
#include "tests/common/ReactiveTest.hpp"

namespace {

using Fablet::core::reactive::DisposableTracker;
using Fablet::core::reactive::IRxObservable2;
using Fablet::core::reactive::RxRef;
using Fablet::core::reactive::Subject2;
using Quillon::Services::Functional::None;
using Quillon::Services::Functional::Option;
using Quillon::Services::Functional::Unit;
namespace Ops = Fablet::core::reactive::ObservableOps;
namespace Sub = Fablet::core::reactive::ObservableSubscribeOps;

class ElementwiseTest : public TestCommon::ReactiveTest<> {
 protected:
  void Push(std::initializer_list<int> values) {
    for (int v : values) source->Push(v);
  }

  std::shared_ptr<Subject2<int>> source = std::make_shared<Subject2<int>>();
  std::vector<int> got;
};

TEST_F(ElementwiseTest, MapRunsItsMapperOncePerEventForAllSubscribersAndNeverWithoutOne) {
  int calls = 0;
  auto mapped = Ops::Map(source, [&](const int& v) {
    ++calls;
    return std::to_string(v * 10);
  });
  // Nobody is subscribed to the mapped stream yet, so it has no subscription to the source and
  // these values are lost without a mapper call.
  Push({1, 2});
  EXPECT_EQ(calls, 0);
  std::vector<std::string> first, second;
  Record(mapped, first);
  Record(mapped, second);
  Push({3, 4});
  // Two events with two subscribers give two calls, not four: the mapped result is computed once
  // and shared.
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(first, (std::vector<std::string>{"30", "40"}));
  EXPECT_EQ(second, first);
  EXPECT_EQ(source->subscriberCount(), 1) << "one upstream subscription for all subscribers";
}

TEST_F(ElementwiseTest, FilterCollectAndDiscardValue) {
  std::vector<int> even, halves;
  std::vector<Unit> units;
  Record(Ops::Filter(source, [](const int& v) { return v % 2 == 0; }), even);
  // The values 1 and 2 give None and are dropped. Integer division turns 3 into 1 and 4 into 2.
  Record(Ops::Collect(source, [](const int& v) { return v > 2 ? Option<int>::Some(v / 2) : None::_; }), halves);
  Record(Ops::DiscardValue(source), units);
  Push({1, 2, 3, 4});
  EXPECT_EQ(even, (std::vector<int>{2, 4}));
  EXPECT_EQ(halves, (std::vector<int>{1, 2}));
  EXPECT_EQ(units.size(), 4u);
}

TEST_F(ElementwiseTest, CollectThatAlwaysGivesNoneEmitsNothing) {
  Record(Ops::Collect(source, [](const int&) { return Option<int>::None; }), got);
  Push({1, 2, 3});
  EXPECT_TRUE(got.empty());
}

// The flags true, false, false give one Unit on the first stream and two on the second. The value
// itself is not passed on, since it is already known from the stream.
TEST_F(ElementwiseTest, FilterTrueAndFilterFalseEmitTheUnitForTheirValue) {
  auto flags = std::make_shared<Subject2<bool>>();
  std::vector<Unit> trues, falses;
  Record(Ops::FilterTrue(flags), trues);
  Record(Ops::FilterFalse(flags), falses);
  for (bool flag : {true, false, false}) flags->Push(flag);
  EXPECT_EQ(trues.size(), 1u);
  EXPECT_EQ(falses.size(), 2u);
}

// The first activation drops 1 and 2. After the dispose the same stream object counts from zero
// again, so 5 and 6 are dropped as well and only 7 arrives.
TEST_F(ElementwiseTest, SkipCountsPerActivation) {
  auto skipped = Ops::Skip(source, 2);
  Record(skipped, got);
  Push({1, 2, 3, 4});
  EXPECT_EQ(got, (std::vector<int>{3, 4}));
  tracker->Dispose();
  // Disposing ends the subscription but leaves the values already collected in the vector.
  got.clear();
  Record(skipped, got);
  Push({5, 6, 7});
  EXPECT_EQ(got, (std::vector<int>{7}));
}

// A count of zero is a valid argument and drops nothing, not even the first value.
TEST_F(ElementwiseTest, SkipOfZeroForwardsEverything) {
  Record(Ops::Skip(source, 0), got);
  Push({1, 2});
  EXPECT_EQ(got, (std::vector<int>{1, 2}));
}

TEST_F(ElementwiseTest, ASecondSubscriberSharesTheActivationsCounter) {
  auto skipped = Ops::Skip(source, 1);
  Record(skipped, got);
  // Uses up the one skip while only the first subscriber is there, so the later subscriber
  // receives the very next value.
  source->Push(1);
  std::vector<int> late;
  Record(skipped, late);
  source->Push(2);
  EXPECT_EQ(late, (std::vector<int>{2})) << "the count is the activation's, not the subscriber's";
}

// The index is part of the activation, so 9 gets 0 after resubscribing and not 2.
TEST_F(ElementwiseTest, ZipWithIndexNumbersFromZeroAtEachActivation) {
  using Indexed = std::pair<int, uint64_t>;
  auto indexed = Ops::ZipWithIndex(source);
  std::vector<Indexed> seen;
  Record(indexed, seen);
  Push({7, 8});
  EXPECT_EQ(seen, (std::vector<Indexed>{{7, 0}, {8, 1}}));
  tracker->Dispose();
  seen.clear();
  Record(indexed, seen);
  Push({9});
  EXPECT_EQ(seen, (std::vector<Indexed>{{9, 0}}));
}

TEST_F(ElementwiseTest, AsObservableIsTheSameObject) {
  std::shared_ptr<IRxObservable2<int>> same = Ops::AsObservable(source);
  // Casts the subject to the interface type so that both pointers refer to the same base before
  // they are compared. No wrapper is created.
  EXPECT_EQ(same.get(), static_cast<IRxObservable2<int>*>(source.get()));
}

TEST_F(ElementwiseTest, OverAReactiveValueOnlyTheFirstSubscriberGetsTheMappedCurrentValue) {
  auto ref = RxRef<>::A(2);
  auto mapped = Ops::Map(ref, [](const int& v) { return v * 10; });
  Record(mapped, got);
  EXPECT_EQ(got, (std::vector<int>{20})) << "during the first subscribe call";
  // The mapped stream is already active, so this subscription does not cause a new one upstream
  // and the current value is not replayed. Its first event is the next write.
  std::vector<int> late;
  Record(mapped, late);
  EXPECT_TRUE(late.empty());
  ref->set_value(3);
  EXPECT_EQ(late, (std::vector<int>{30}));
}

// The current value arrives during subscribing and is treated like any other event: 7 takes index
// 0, and 8 follows with index 1.
TEST_F(ElementwiseTest, TheCurrentValueOfAReactiveSourceCountsInTheActivationsState) {
  using Indexed = std::pair<int, uint64_t>;
  auto ref = RxRef<>::A(7);
  std::vector<Indexed> seen;
  Record(Ops::ZipWithIndex(ref), seen);
  ref->set_value(8);
  EXPECT_EQ(seen, (std::vector<Indexed>{{7, 0}, {8, 1}}));
  // The value is 8 by now. It is delivered on subscribing and uses up the single skip, so the
  // write of 9 gets through.
  Record(Ops::Skip(ref, 1), got);
  ref->set_value(9);
  EXPECT_EQ(got, (std::vector<int>{9}));
}

TEST_F(ElementwiseTest, AThrowingMapperStopsTheStreamUntilItIsActivatedAgain) {
  auto failure = Support::ExceptionRef::Make<Support::InvalidOperationException>("bad");
  auto mapped = Ops::Map(source, [&](const int& v) {
    // The 1 passes, the 2 throws and ends the upstream subscription, and the 3 therefore never
    // reaches the mapper.
    if (v == 2) failure.Throw();
    return v;
  });
  Record(mapped, got);
  Push({1, 2, 3});
  EXPECT_EQ(got, (std::vector<int>{1}));
  // The failure shows up as a logged custom key and does not come out of the Push call.
  EXPECT_EQ(customKeys,
            (std::vector<std::string>{
                "message=Exception on event, unsubscribing! System.InvalidOperationException: bad\n\n"}));
  EXPECT_EQ(mapped->subscriberCount(), 1) << "the derived stream keeps its subscriber and the ended handle";
  // Removing the subscriber deactivates the mapped stream, so the next Record subscribes to the
  // source anew and 4 gets through.
  tracker->Dispose();
  Record(mapped, got);
  Push({4});
  EXPECT_EQ(got, (std::vector<int>{1, 4}));
}

}  // namespace
