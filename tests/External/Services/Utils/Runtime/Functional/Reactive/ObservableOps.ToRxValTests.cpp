/*
 * Checks how a stream of events becomes a value that can be read at any moment. The tests differ
 * in who keeps the value current: in one mode it listens only while it has subscribers, in another
 * a tracker keeps it listening, and a computed value is worked out again at each read while nobody
 * subscribes. Events pass through an optional mapper, and a result equal to the current value is
 * no change for subscribers or for the version. Tests that count mapper calls depend on the exact
 * number of reads, so an added read of value or version can break them.
 */
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableOps.ToRxVal.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/None.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/DisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableSubscribeOps.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxObservableToIRxValMode.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxRef.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/Subject2.hpp"
#include "External/Services/Utils/Runtime/Functional/Unit.hpp"
#include "tests/common/ReactiveTest.hpp"

namespace {

using Fablet::core::reactive::DisposableTracker;
using Fablet::core::reactive::IRxVal;
using Fablet::core::reactive::RxObservableToIRxValMode;
using Fablet::core::reactive::RxRef;
using Fablet::core::reactive::RxVersion;
using Fablet::core::reactive::Subject2;
using Quillon::Services::Functional::None;
using Quillon::Services::Functional::Option;
using Quillon::Services::Functional::Unit;
namespace Ops = Fablet::core::reactive::ObservableOps;
namespace Sub = Fablet::core::reactive::ObservableSubscribeOps;

const RxObservableToIRxValMode& kNotUpdated = RxObservableToIRxValMode::notUpdatedWithoutSubscribers;

class ToRxValTest : public TestCommon::ReactiveTest<> {
 protected:
  // The keeper belongs to this fixture and not to the base, so it has to be disposed here;
  // otherwise values kept updated would go on listening to their sources.
  void TearDown() override {
    ReactiveTest::TearDown();
    keeper->Dispose();
  }
  // Every mode made here uses the same keeper, so disposing it ends the updating of all the values
  // built with Updated() in a test.
  RxObservableToIRxValMode Updated() { return RxObservableToIRxValMode::UpdatedWithoutSubscribers(keeper); }

  std::shared_ptr<Subject2<int>> ints = std::make_shared<Subject2<int>>();
  std::shared_ptr<Subject2<bool>> flags = std::make_shared<Subject2<bool>>();
  std::shared_ptr<Subject2<Unit>> units = std::make_shared<Subject2<Unit>>();
  std::shared_ptr<DisposableTracker> keeper = DisposableTracker::New();
  std::vector<int> got;
};

TEST_F(ToRxValTest, WithoutSubscribersAValueThatIsNotKeptUpdatedMissesEvents) {
  auto rx = Ops::ToRxVal(flags, kNotUpdated, false);
  // Nothing listens to flags yet, so this event is lost and the initial false remains.
  flags->Push(true);
  EXPECT_FALSE(rx->value());
  EXPECT_EQ(flags->subscriberCount(), 0);
  std::vector<bool> seen;
  Record(rx, seen);
  flags->Push(true);
  EXPECT_TRUE(rx->value());
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST_F(ToRxValTest, AValueKeptUpdatedFollowsEveryEventUntilItsTrackerIsDisposed) {
  auto rx = Ops::ToRxVal(flags, Updated(), false);
  // The test hasn't subscribed to anything: the one subscriber is what keeps the value updated,
  // and it goes away with the keeper.
  EXPECT_EQ(rx->subscriberCount(), 1);
  flags->Push(true);
  EXPECT_TRUE(rx->value());
  keeper->Dispose();
  EXPECT_EQ(rx->subscriberCount(), 0);
  EXPECT_EQ(flags->subscriberCount(), 0);
  flags->Push(false);
  EXPECT_TRUE(rx->value()) << "keeps the last value it followed";
}

TEST_F(ToRxValTest, AnOldAndNewMapperSeesTheValueBeforeTheEvent) {
  // A running sum: 0 + 1 = 1, 1 + 2 = 3, 3 + 3 = 6. The leading 0 in the expected list is the
  // initial value, recorded on subscribing.
  auto sum = Ops::ToRxVal(ints, kNotUpdated, 0, [](const int& event, const int& old) { return old + event; });
  Record(sum, got);
  for (int v : {1, 2, 3}) ints->Push(v);
  EXPECT_EQ(got, (std::vector<int>{0, 1, 3, 6}));
  EXPECT_EQ(sum->value(), 6);
}

TEST_F(ToRxValTest, AnEventThatMapsToTheCurrentValueIsNoChange) {
  auto sum = Ops::ToRxVal(ints, kNotUpdated, 0, [](const int& event, const int& old) { return old + event; });
  Record(sum, got);
  const RxVersion before = sum->version();
  // The mapper gives 0 + 0 = 0, equal to the current value, so the event is neither emitted nor
  // counted in the version.
  ints->Push(0);
  EXPECT_EQ(got, (std::vector<int>{0}));
  EXPECT_EQ(sum->version(), before);
}

TEST_F(ToRxValTest, TheTrackerFormIsKeptUpdated) {
  // A tracker in place of a mode is enough to keep the count running, although nobody subscribes
  // to it.
  auto count = Ops::ToRxVal(units, keeper, 0, [](const Unit&, const int& old) { return old + 1; });
  units->Push(Unit::_);
  units->Push(Unit::_);
  EXPECT_EQ(count->value(), 2);
}

TEST_F(ToRxValTest, APlainMapperSeesOnlyTheEvent) {
  auto text = Ops::ToRxVal(ints, Updated(), std::string("none"), [](const int& v) { return std::to_string(v); });
  EXPECT_EQ(text->value(), "none");
  ints->Push(4);
  EXPECT_EQ(text->value(), "4");
}

TEST_F(ToRxValTest, AMapperOfUnitEventsGivesTheInitialValueAtOnceAndAgainAtEachEvent) {
  int calls = 0;
  // The result tells which call produced it: 10 for the one made during construction, 20 for the
  // one made by the event.
  auto rx = Ops::ToRxVal(units, Updated(), [&] { return ++calls * 10; });
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(rx->value(), 10);
  units->Push(Unit::_);
  EXPECT_EQ(rx->value(), 20);
  EXPECT_EQ(calls, 2) << "reads do not compute";
}

TEST_F(ToRxValTest, AComputedValueIsRecomputedAtEveryReadWithoutSubscribers) {
  int calls = 0, source = 1;
  auto rx = Ops::ToRxVal(units, [&] {
    ++calls;
    return source;
  });
  EXPECT_EQ(calls, 1);
  // Without subscribers, asking for the version recomputes the value too, which is why calls goes
  // from 1 to 2.
  const RxVersion start = rx->version();
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(rx->version(), start) << "the same result moves no version";
  source = 2;
  EXPECT_EQ(rx->value(), 2);
  // The read of value above already moved the version by one. This read computes 2 again, finds no
  // difference and leaves it there.
  EXPECT_EQ(rx->version(), start.next());
  EXPECT_EQ(units->subscriberCount(), 0);
}

TEST_F(ToRxValTest, AComputedValueFollowsItsEventsWhileSubscribed) {
  int source = 1;
  auto rx = Ops::ToRxVal(units, [&] { return source; });
  Record(rx, got);
  source = 5;
  // While subscribed, the value relies on its events, so the change of source stays unnoticed
  // until the next push.
  EXPECT_EQ(rx->value(), 1) << "a subscribed value is not pulled";
  units->Push(Unit::_);
  EXPECT_EQ(got, (std::vector<int>{1, 5}));
  tracker->Dispose();
  EXPECT_EQ(units->subscriberCount(), 0);
}

TEST_F(ToRxValTest, CollectLastValueHoldsTheLastPresentPayload) {
  auto options = std::make_shared<Subject2<Option<int>>>();
  auto last = Ops::CollectLastValue(options, kNotUpdated, 0);
  Record(last, got);
  // An empty option leaves the held value alone, and the second 5 equals what is already held. Of
  // the five events, only the first 5 and the 7 are changes.
  for (const Option<int>& o : {Option<int>(None::_), Option<int>::Some(5), Option<int>(None::_), Option<int>::Some(5),
                               Option<int>::Some(7)})
    options->Push(o);
  EXPECT_EQ(got, (std::vector<int>{0, 5, 7}));
}

TEST_F(ToRxValTest, OverAReactiveValueTheMappedCurrentValueArrivesWhenItStartsListening) {
  auto ref = RxRef<>::A(3);
  // While not listening it shows the given 0. Once subscribed, it takes the current 3 through the
  // mapper and holds 3 * 2 = 6.
  auto lazy = Ops::ToRxVal(ref, kNotUpdated, 0, [](const int& v) { return v * 2; });
  EXPECT_EQ(lazy->value(), 0);
  Record(lazy, got);
  EXPECT_EQ(lazy->value(), 6);
  ASSERT_FALSE(got.empty());
  // The number of emissions is left open and only their value is checked. The assertion above
  // keeps an empty list from passing this loop unnoticed.
  for (int v : got) EXPECT_EQ(v, 6) << "the subscriber never sees the stale initial value";
  auto kept = Ops::ToRxVal(ref, Updated(), 0, [](const int& v) { return v * 3; });
  EXPECT_EQ(kept->value(), 9) << "listening from construction";
}

TEST_F(ToRxValTest, AResultThatOnlyItsSubscribersKnowStaysAliveWhileSubscribed) {
  std::vector<bool> seen;
  // No variable keeps the result, so only the subscription can keep it alive until the push.
  Sub::Subscribe(Ops::ToRxVal(flags, kNotUpdated, false), tracker, [&](const bool& b) { seen.push_back(b); });
  flags->Push(true);
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
  tracker->Dispose();
  EXPECT_EQ(flags->subscriberCount(), 0);
}

}  // namespace
