/*
 * Checks operators that hold values back until a tick or until a delay has passed. The tick tests
 * drive time by hand, with one subject for values and another for ticks, so nothing is passed on
 * between ticks. The delay tests run in a stepped engine world, where a pushed change may first
 * show a substitute value and the real one follows some frames later. In both groups, disposing
 * the tracker drops whatever was waiting, and subscribing again starts afresh.
 */
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableOps.Ticks.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Async/ObservableOps.Timed.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/DisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableOps.ToRxVal.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableSubscribeOps.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxRef.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/Subject2.hpp"
#include "External/Services/Utils/Runtime/Functional/Unit.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/testing/WorldTest.hpp"
#include "tests/common/ReactiveTest.hpp"

namespace {

using Fablet::core::reactive::DisposableTracker;
using Fablet::core::reactive::IRxObservable2;
using Fablet::core::reactive::RxRef;
using Fablet::core::reactive::Subject2;
using Quillon::Services::Functional::Option;
using Quillon::Services::Functional::Unit;
namespace Ops = Fablet::core::reactive::ObservableOps;
namespace Sub = Fablet::core::reactive::ObservableSubscribeOps;

class OncePerTickTest : public TestCommon::ReactiveTest<> {
 protected:
  // Kept apart from the fixture's construction so that a test can dispose the tracker and then
  // attach to the same throttled stream again.
  void Subscribe() {
    Sub::Subscribe(throttled, tracker, [this](const int& v) { got.push_back(v); });
  }
  void Tick() { ticks->Push(Unit::_); }

  std::shared_ptr<Subject2<int>> values = std::make_shared<Subject2<int>>();
  std::shared_ptr<Subject2<Unit>> ticks = std::make_shared<Subject2<Unit>>();
  // Must stay below values and ticks: members are initialised in declaration order, and this
  // initialiser reads both of them.
  std::shared_ptr<Fablet::core::reactive::IRxObservable2<int>> throttled = Ops::OncePerTick(values, ticks);
  std::vector<int> got;
};

TEST_F(OncePerTickTest, OnlyTheLatestValueSinceTheLastTickIsPassedOnAtTheTick) {
  Subscribe();
  values->Push(1);
  values->Push(2);
  values->Push(3);
  EXPECT_TRUE(got.empty());
  Tick();
  // The first tick already passed on 3 and nothing is pending, so this one adds nothing.
  Tick();
  values->Push(4);
  Tick();
  EXPECT_EQ(got, (std::vector<int>{3, 4}));
}

TEST_F(OncePerTickTest, AValuePendingWhenTheLastSubscriberLeftIsForgotten) {
  Subscribe();
  values->Push(1);
  tracker->Dispose();
  // Nobody is subscribed at this point, so 2 isn't collected either. The tick after subscribing
  // again finds neither 1 nor 2.
  values->Push(2);
  Subscribe();
  Tick();
  EXPECT_TRUE(got.empty());
}

TEST_F(OncePerTickTest, AValuePushedWhileTheTickIsDeliveredWaitsForTheNextTick) {
  Sub::Subscribe(throttled, tracker, [this](const int& v) {
    got.push_back(v);
    // This push happens inside the delivery of a tick. If it were let through at once, got would
    // hold {1, 2} after a single tick. The test for 1 also keeps the handler from pushing again
    // when 2 arrives.
    if (v == 1) values->Push(2);
  });
  values->Push(1);
  Tick();
  EXPECT_EQ(got, (std::vector<int>{1}));
  Tick();
  EXPECT_EQ(got, (std::vector<int>{1, 2}));
}

class OncePerTickValTest : public TestCommon::ReactiveTest<> {
 protected:
  void Tick() { ticks->Push(Unit::_); }

  std::shared_ptr<Subject2<Unit>> ticks = std::make_shared<Subject2<Unit>>();
  std::vector<int> got;
};

TEST_F(OncePerTickValTest, TheCopyChangesOnlyAtTicksToTheValueReadThen) {
  auto source = RxRef<>::A(1);
  auto sampled = Ops::OncePerTickVal(source, ticks, tracker);
  // A second tracker holds the listener, so that disposing the first one ends only the sampling
  // and the listener remains attached to the copy.
  auto listener = DisposableTracker::New();
  Sub::Subscribe(sampled, listener, [this](const int& v) { got.push_back(v); });
  source->set_value(2);
  source->set_value(3);
  EXPECT_EQ(sampled->value(), 1);
  // This tick reads 3, and the intermediate 2 is never seen. The next tick reads 3 again, which is
  // no change.
  Tick();
  Tick();
  EXPECT_EQ(got, (std::vector<int>{1, 3})) << "one change per tick, none for a tick without one";
  tracker->Dispose();
  source->set_value(4);
  Tick();
  EXPECT_EQ(sampled->value(), 3) << "not followed once the tracker is disposed";
  EXPECT_EQ(ticks->subscriberCount(), 0);
  listener->Dispose();
}

TEST_F(OncePerTickValTest, ADerivedSourceIsBroughtUpToDateByTheRead) {
  int current = 1;
  // The unit subject is never pushed, so the computed value can move only when somebody reads it.
  // The 2 therefore reaches the copy through the read made at the tick.
  auto computed = Ops::ToRxVal(std::make_shared<Subject2<Unit>>(), [&] { return current; });
  auto sampled = Ops::OncePerTickVal(computed, ticks, tracker);
  current = 2;
  EXPECT_EQ(sampled->value(), 1);
  Tick();
  EXPECT_EQ(sampled->value(), 2);
}

// DelayWithPredicate on the World's clocks: frames of 0.02 s, delays of 0.1 s (five frames).
class DelayWithPredicateTest : public TestCommon::ReactiveTest<Engine::Testing::WorldTest> {
 protected:
  // Fixes the delay at 0.1 s and leaves the predicate and the waiting value to the test. A test
  // that needs another delay has to build the stream itself.
  template <class P, class G>
  void Subscribe(P predicate, G valueWhileWaiting) {
    delayed = Ops::DelayWithPredicate(source, 0.1f, std::move(predicate), std::move(valueWhileWaiting));
    Sub::Subscribe(delayed, tracker, [this](const int& v) { got.push_back(v); });
  }

  std::shared_ptr<Subject2<int>> source = std::make_shared<Subject2<int>>();
  std::shared_ptr<IRxObservable2<int>> delayed;
  std::vector<int> got;
};

bool Never(const Option<int>&, const int&) { return false; }
bool Always(const Option<int>&, const int&) { return true; }
// The isSome check must come before unsafeGet, because the first value of an activation has no
// predecessor.
bool FromOneToTwo(const Option<int>& old, const int& v) { return old.isSome() && old.unsafeGet() == 1 && v == 2; }
int Zero(const Option<int>&, const int&) { return 0; }

TEST_F(DelayWithPredicateTest, ANeverHoldingPredicateGivesTheChangedValues) {
  Subscribe(Never, Zero);
  // A value equal to the one just before it is dropped, so 1, 1, 2, 2, 1 gives 1, 2, 1. The last 1
  // counts because it differs from the 2 before it.
  for (int v : {1, 1, 2, 2, 1}) source->Push(v);
  EXPECT_EQ(got, (std::vector<int>{1, 2, 1}));
}

TEST_F(DelayWithPredicateTest, ADelayedChangeShowsTheWaitingValueThenTheNewOneAfterTheDelay) {
  Subscribe(FromOneToTwo, Zero);
  source->Push(1);
  Step();
  source->Push(2);
  EXPECT_EQ(got, (std::vector<int>{1, 0}));
  // Four frames make 0.08 s, still short of the delay; the fifth reaches 0.1 s.
  StepFrames(4);
  EXPECT_EQ(got, (std::vector<int>{1, 0}));
  Step();
  EXPECT_EQ(got, (std::vector<int>{1, 0, 2})) << "in the frame whose scaled time reached the delay";
  StepFrames(10);
  EXPECT_EQ(got, (std::vector<int>{1, 0, 2}));
}

TEST_F(DelayWithPredicateTest, ANewerChangeSuppressesTheWaitingValue) {
  Subscribe(FromOneToTwo, Zero);
  source->Push(1);
  source->Push(2);
  StepFrames(2);
  // A change to 3 doesn't satisfy the predicate, so it needs no wait. It also cancels the 2 that
  // was still waiting, which the ten following frames would otherwise have shown.
  source->Push(3);
  StepFrames(10);
  EXPECT_EQ(got, (std::vector<int>{1, 0, 3}));
}

TEST_F(DelayWithPredicateTest, EachChangeOfAnAlwaysHoldingPredicateWaits) {
  // The waiting value is the previous source value, or -1 if there is none. Pushing 1 shows -1 and
  // then 1 after five frames; 2 shows 1; 3 shows 2 and ends as 3. The 2 in the result is thus a
  // waiting value: old refers to what the source last pushed, even if its delay never finished.
  Subscribe(Always, [](const Option<int>& old, const int&) { return old.GetOrElse(-1); });
  source->Push(1);
  StepFrames(5);
  source->Push(2);
  StepFrames(2);
  source->Push(3);
  StepFrames(5);
  EXPECT_EQ(got, (std::vector<int>{-1, 1, 1, 2, 3})) << "2 waited and was replaced before its delay ended";
}

TEST_F(DelayWithPredicateTest, AWaitingValueEqualToTheNewOneIsEmittedOnce) {
  // The waiting value equals the final one here, so the end of the delay brings no change and
  // emits nothing more.
  Subscribe(Always, [](const Option<int>&, const int& v) { return v; });
  source->Push(1);
  StepFrames(10);
  EXPECT_EQ(got, (std::vector<int>{1}));
}

TEST_F(DelayWithPredicateTest, TheDelayRunsOnScaledTime) {
  // At half speed a frame adds 0.01 s of scaled time, so the delay takes ten frames instead of
  // five.
  Engine::Time::set_timeScale(0.5f);
  Subscribe(Always, Zero);
  source->Push(1);
  StepFrames(9);
  EXPECT_EQ(got, (std::vector<int>{0}));
  Step();
  EXPECT_EQ(got, (std::vector<int>{0, 1}));
}

TEST_F(DelayWithPredicateTest, AZeroDelayEndsInTheNextFrame) {
  // Built directly because the helper always uses 0.1 s. Even without a delay the waiting value
  // comes first, and the real one needs one more frame.
  delayed = Ops::DelayWithPredicate(source, 0.0f, Always, Zero);
  Sub::Subscribe(delayed, tracker, [this](const int& v) { got.push_back(v); });
  source->Push(1);
  EXPECT_EQ(got, (std::vector<int>{0}));
  Step();
  EXPECT_EQ(got, (std::vector<int>{0, 1}));
}

TEST_F(DelayWithPredicateTest, ADelayedChangeWaitsOnTheASyncHelper) {
  using Fablet::core::concurrent::ASyncHelperBehaviour;
  Subscribe(Always, Zero);
  // Subscribing alone creates no helper object; it appears with the first change that has to wait.
  EXPECT_TRUE(Engine::Object::FindObjectsOfType<ASyncHelperBehaviour>().empty());
  source->Push(1);
  EXPECT_EQ(1u, Engine::Object::FindObjectsOfType<ASyncHelperBehaviour>().size());
  StepFrames(5);
  EXPECT_EQ(got, (std::vector<int>{0, 1}));
}

TEST_F(DelayWithPredicateTest, NothingIsEmittedOrKeptAfterTheLastSubscriberLeft) {
  Subscribe(Always, Zero);
  source->Push(1);
  // Disposed in the middle of the wait. The ten frames below would be enough for 1 to appear if
  // the delay were still running.
  tracker->Dispose();
  EXPECT_EQ(source->subscriberCount(), 0);
  StepFrames(10);
  EXPECT_EQ(got, (std::vector<int>{0}));
  Sub::Subscribe(delayed, tracker, [this](const int& v) { got.push_back(v); });
  // Had the earlier 1 been remembered, this push would be a repeat and would not emit the waiting
  // value again.
  source->Push(1);
  EXPECT_EQ(got, (std::vector<int>{0, 0})) << "a new activation: 1 is a first value again";
}

}  // namespace
