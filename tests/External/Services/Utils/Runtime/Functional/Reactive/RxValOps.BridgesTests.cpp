/*
 * Checks the operators that connect reactive values with event streams and with each other. Values
 * become streams, a value is zipped with a stream's events, a source is sampled when a tick
 * arrives, and a settable mirror passes outside writes to a callback. Much depends on who is
 * subscribed: a stream or zipped value attaches to its inputs for its first subscriber and lets go
 * after its last, and events pushed in between are lost. A tracker decides how long the sampling,
 * the mirror and the always-following zip mode keep working.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/DisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableSubscribeOps.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxObservableToIRxValMode.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxRef.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxValOps.Bridges.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxValOps.Mapping.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/Subject2.hpp"
#include "External/Services/Utils/Runtime/Functional/Unit.hpp"
#include "tests/common/ReactiveTest.hpp"

namespace {

using Fablet::core::reactive::DisposableTracker;
using Fablet::core::reactive::IRxRef;
using Fablet::core::reactive::IRxVal;
using Fablet::core::reactive::ISubscription;
using Fablet::core::reactive::RxObservableToIRxValMode;
using Fablet::core::reactive::RxRef;
using Fablet::core::reactive::RxVersion;
using Fablet::core::reactive::Subject2;
using Quillon::Services::Functional::None;
using Quillon::Services::Functional::Option;
using Quillon::Services::Functional::Unit;
namespace Ops = Fablet::core::reactive::ObservableSubscribeOps;
namespace RxValOps = Fablet::core::reactive::RxValOps;

class BridgesTest : public TestCommon::ReactiveTest<> {
 protected:
  std::shared_ptr<IRxRef<int>> src = RxRef<>::A(1);
  std::vector<std::string> got;
  void Note(const std::string& name, int v) { got.push_back(name + ":" + std::to_string(v)); }
};
using Lines = std::vector<std::string>;

TEST_F(BridgesTest, ToEventSourceGivesItsFirstSubscriberTheCurrentValueAndLaterOnesOnlyChanges) {
  auto events = RxValOps::ToEventSource(src, [](const int& v) { return v * 10; });
  EXPECT_EQ(src->subscriberCount(), 0);
  // As the first subscriber, "a" makes the stream attach to src, and the value src emits on
  // attaching arrives as 10. The stream is already attached when "b" joins, so "b" waits for the
  // next change.
  auto a = Ops::Subscribe(events, tracker, [this](const int& v) { Note("a", v); });
  auto b = Ops::Subscribe(events, tracker, [this](const int& v) { Note("b", v); });
  src->set_value(2);
  src->set_value(2);  // no change, no event
  EXPECT_EQ(got, (Lines{"a:10", "a:20", "b:20"}));
  // Both subscribers share one subscription on src.
  EXPECT_EQ(src->subscriberCount(), 1);
  a->Unsubscribe();
  b->Unsubscribe();
  EXPECT_EQ(src->subscriberCount(), 0);
  got.clear();
  src->set_value(3);
  // The stream let go of src when "b" left, so "c" counts as a first subscriber again and gets the
  // current 3 as 30, though that write came before it subscribed.
  Ops::Subscribe(events, tracker, [this](const int& v) { Note("c", v); });
  EXPECT_EQ(got, (Lines{"c:30"}));
}

TEST_F(BridgesTest, ToEventSourceOfUnitsSignalsEveryChange) {
  auto events = RxValOps::ToEventSource(src);
  int units = 0;
  Ops::Subscribe(events, tracker, [&](const Unit&) { ++units; });
  src->set_value(2);
  src->set_value(3);
  // Two changes give three units, because the first subscriber is also signalled for the current
  // value.
  EXPECT_EQ(units, 3);
}

using Calls = std::vector<std::tuple<int, Option<int>, Option<int>>>;

class ZipWithObservableTest : public BridgesTest {
 protected:
  // Logs the arguments of each run in calls, so tests can tell when a zip ran as well as what it
  // gave. The result is the data plus the event, or the data alone without one; the previous
  // result is logged but not used. The lambda works on the fixture through this, so the zipped
  // value must not be used after the test.
  std::shared_ptr<IRxVal<int>> Zip(const RxObservableToIRxValMode& mode) {
    return RxValOps::ZipWithObservable<int>(
        src, events, mode, [this](const int& data, const Option<int>& event, const Option<int>& previous) {
          calls.emplace_back(data, event, previous);
          return data + event.GetOrElse(0);
        });
  }
  // Has no current value to hand out: a push reaches whoever is subscribed at that moment and is
  // not kept for later.
  std::shared_ptr<Subject2<int>> events = std::make_shared<Subject2<int>>();
  Calls calls;
};

TEST_F(ZipWithObservableTest, ZipsOnceAtCreationAndThenPerChangeAndPerEventWhileSubscribed) {
  auto zipped = Zip(RxObservableToIRxValMode::notUpdatedWithoutSubscribers);
  EXPECT_EQ(calls, (Calls{{1, None::_, None::_}}));
  std::vector<int> values;
  Ops::Subscribe(zipped, tracker, [&](const int& v) { values.push_back(v); });
  EXPECT_EQ(src->subscriberCount(), 1);
  EXPECT_EQ(events->subscriberCount(), 1);
  src->set_value(2);
  events->Push(5);
  events->Push(0);  // zips to 2, the value it holds: not delivered, yet the previous result of the next call
  src->set_value(3);
  // The subscriber gets the 1 from creation and then the result of all four later runs, since each
  // differs from the one before it: 2, 2 + 5 = 7, 2 + 0 = 2 and 3.
  EXPECT_EQ(values, (std::vector<int>{1, 2, 7, 2, 3}));
  // The last entry of a row is the result of the row above, so the event 0 is logged with 7 and
  // the final change with 2. Rows caused by src carry no event: the 5 counts for its own run and
  // is not added to later data.
  EXPECT_EQ(calls, (Calls{{1, None::_, None::_},
                          {2, None::_, Option<>::Some(1)},
                          {2, Option<>::Some(5), Option<>::Some(2)},
                          {2, Option<>::Some(0), Option<>::Some(7)},
                          {3, None::_, Option<>::Some(2)}}));
}

TEST_F(ZipWithObservableTest, WhileDetachedEventsAreNotSeenAndTheFirstReadZipsOnceMore) {
  auto zipped = Zip(RxObservableToIRxValMode::notUpdatedWithoutSubscribers);
  auto subscription = Ops::Subscribe(zipped, tracker, [](const int&) {});
  src->set_value(2);
  subscription->Unsubscribe();
  EXPECT_EQ(src->subscriberCount(), 0);
  EXPECT_EQ(events->subscriberCount(), 0);
  events->Push(9);
  calls.clear();
  EXPECT_EQ(zipped->value(), 2);
  // The read zips the current 2 again with no event, so the 9 pushed while detached is lost, and
  // the last result from the subscribed time is passed as the previous one. The read after it
  // reuses this result.
  EXPECT_EQ(calls, (Calls{{2, None::_, Option<>::Some(2)}}));
  EXPECT_EQ(zipped->value(), 2);
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(ZipWithObservableTest, AModeWithATrackerKeepsItFollowingUntilThatTrackerIsDisposed) {
  auto modeTracker = DisposableTracker::New();
  auto zipped = Zip(RxObservableToIRxValMode::UpdatedWithoutSubscribers(modeTracker));
  // Nobody has subscribed to zipped itself; the mode's tracker keeps it attached, so the event is
  // taken and gives 1 + 4 = 5.
  events->Push(4);
  EXPECT_EQ(zipped->value(), 5);
  modeTracker->Dispose();
  events->Push(6);
  // The 6 is not seen, and the earlier result is kept: zipping again without an event would have
  // given 1.
  EXPECT_EQ(zipped->value(), 5);
  EXPECT_EQ(events->subscriberCount(), 0);
}

TEST_F(ZipWithObservableTest, AStreamThatEmitsOnSubscribeIsZippedAtTheFirstSubscriber) {
  auto other = RxRef<>::A(40);
  std::vector<Option<int>> eventsSeen;
  auto zipped = RxValOps::ZipWithObservable(src, other, RxObservableToIRxValMode::notUpdatedWithoutSubscribers, 0,
                                            [&](const int& data, const Option<int>& event, const Option<int>&) {
                                              eventsSeen.push_back(event);
                                              return data + event.GetOrElse(0);
                                            });
  std::vector<int> values;
  Ops::Subscribe(zipped, tracker, [&](const int& v) { values.push_back(v); });
  // The run at creation has no event because other is not subscribed yet. Attaching for the first
  // subscriber brings in its 40, and 1 + 40 = 41 is in place before that subscriber gets its first
  // value, so it does not see the 1.
  EXPECT_EQ(eventsSeen, (std::vector<Option<int>>{None::_, Option<>::Some(40)}));
  EXPECT_EQ(values, (std::vector<int>{41}));  // once: the zipped event is the current value
}

TEST_F(BridgesTest, SampleOnEventCopiesTheSourceOnlyAtEvents) {
  auto ticks = std::make_shared<Subject2<Unit>>();
  auto doubled = RxValOps::Map(src, [](const int& v) { return v * 2; });
  auto sampled = RxValOps::sampleOnEvent(doubled, tracker, ticks);
  std::vector<int> values;
  Ops::Subscribe(sampled, tracker, [&](const int& v) { values.push_back(v); });
  src->set_value(2);
  src->set_value(3);
  // Still the 1 * 2 taken at creation, as changes of src do not reach sampled without a tick.
  EXPECT_EQ(sampled->value(), 2);
  ticks->Push(Unit::_);  // the unsubscribed map brings itself up to date on the read
  // Copies 6 over 6, which is no change, so the values below show it once.
  ticks->Push(Unit::_);
  EXPECT_EQ(values, (std::vector<int>{2, 6}));
  // Sampling reads the map at a tick and does not subscribe to it, so src has no subscriber at
  // all.
  EXPECT_EQ(src->subscriberCount(), 0);
  // The tracker also holds the subscription on ticks, so the next tick does not copy 4 * 2 = 8.
  tracker->Dispose();
  src->set_value(4);
  ticks->Push(Unit::_);
  EXPECT_EQ(sampled->value(), 6);
}

TEST_F(BridgesTest, AsRxRefHandsOnlyOutsideWritesToItsWriteBack) {
  std::vector<int> writeBacks;
  auto mirror = RxValOps::AsRxRef(src, tracker, [&](const int& v) { writeBacks.push_back(v); });
  // Creating the mirror hands the starting value to the callback once, before any write.
  EXPECT_EQ(writeBacks, (std::vector<int>{1}));
  src->set_value(2);
  EXPECT_EQ(mirror->value(), 2);
  mirror->set_value(5);
  EXPECT_EQ(src->value(), 2);  // nothing is written back by the operator itself
  // The 2 is missing because it came from src; handing it back would have sent a source change to
  // its own source.
  EXPECT_EQ(writeBacks, (std::vector<int>{1, 5}));
}

TEST_F(BridgesTest, AsRxRefWriteBackThatChangesTheSourceToAnotherValueGetsThatValueToo) {
  std::vector<int> writeBacks;
  std::shared_ptr<IRxRef<int>> mirror = RxValOps::AsRxRef(src, tracker, [&](const int& v) {
    writeBacks.push_back(v);
    if (v == 5) src->set_value(6);  // the source answers with a value of its own
  });
  mirror->set_value(5);
  EXPECT_EQ(mirror->value(), 6);
  // The 6 reaches the mirror from src while the mirror is still delivering the 5. Its delivery
  // queues behind that one, and the callback gets it as well, unlike a plain source change.
  EXPECT_EQ(writeBacks, (std::vector<int>{1, 5, 6}));
}

TEST_F(BridgesTest, AsRxRefClearsItsFlagWhenMirroringFails) {
  std::vector<int> writeBacks;
  auto mirror = RxValOps::AsRxRef(src, tracker, [&](const int& v) { writeBacks.push_back(v); });
  // A subscriber that fails while the mirror delivers a source change is isolated by the mirror's
  // stream, so the flag is cleared and later outside writes still reach the write-back.
  mirror->SubscribeWithoutEmit(tracker, [](const int& v) {
    if (v == 2) throw std::runtime_error("mirror subscriber");
  });
  src->set_value(2);
  mirror->set_value(3);
  // The 2 came from src and is left out in spite of the failure. The 3 shows that outside writes
  // are told apart again afterwards; a flag left set would make it look like a source change and
  // drop it.
  EXPECT_EQ(writeBacks, (std::vector<int>{1, 3}));
}

}  // namespace
