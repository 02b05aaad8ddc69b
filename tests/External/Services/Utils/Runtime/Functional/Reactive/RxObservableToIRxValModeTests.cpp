/*
 * Checks what applying a mode to an observable does to its subscriber count, and when two modes
 * count as equal. The mode without a tracker leaves the observable alone, while a tracker mode
 * adds a subscription that lasts until that tracker is disposed. Equality rests on which tracker
 * object a mode carries, so two modes built apart can still be equal.
 */
#include "External/Services/Utils/Runtime/Functional/Reactive/RxObservableToIRxValMode.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "External/Services/Utils/Runtime/Functional/Reactive/DisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxRef.hpp"
#include "tests/common/LogRecorder.hpp"

namespace {

using Fablet::core::reactive::DisposableTracker;
using Fablet::core::reactive::RxObservableToIRxValMode;
using Fablet::core::reactive::RxRef;

class RxObservableToIRxValModeTest : public TestCommon::LogRecorder {};

TEST_F(RxObservableToIRxValModeTest, ATrackerModeAddsOneSubscriberUntilTheTrackerIsDisposed) {
  auto tracker = DisposableTracker::New();
  auto rx = RxRef<>::A(1);
  RxObservableToIRxValMode::notUpdatedWithoutSubscribers.Apply(rx);
  EXPECT_EQ(rx->subscriberCount(), 0);
  const auto mode = RxObservableToIRxValMode::UpdatedWithoutSubscribers(tracker);
  mode.Apply(rx);
  EXPECT_EQ(rx->subscriberCount(), 1);
  mode.Apply(rx);
  EXPECT_EQ(rx->subscriberCount(), 2) << "applied twice, subscribed twice";
  // One disposal ends both subscriptions, taking the count from 2 to 0, because both Apply calls
  // registered with this tracker.
  tracker->Dispose();
  EXPECT_EQ(rx->subscriberCount(), 0);
}

TEST_F(RxObservableToIRxValModeTest, ModesAreEqualWhenTheyHoldTheSameTrackerOrNone) {
  auto t1 = DisposableTracker::New();
  auto t2 = DisposableTracker::New();
  const auto& none = RxObservableToIRxValMode::notUpdatedWithoutSubscribers;
  const auto with = [](const std::shared_ptr<DisposableTracker>& t) {
    return RxObservableToIRxValMode::UpdatedWithoutSubscribers(t);
  };
  // A default-constructed mode is the same as the tracker-less one, so the two must hash alike as
  // well.
  EXPECT_EQ(none, RxObservableToIRxValMode());
  EXPECT_EQ(none.GetHashCode(), RxObservableToIRxValMode().GetHashCode());
  EXPECT_EQ(with(t1), with(t1));
  EXPECT_EQ(with(t1).GetHashCode(), with(t1).GetHashCode());
  EXPECT_NE(with(t1), with(t2));
  EXPECT_NE(with(t1), none);
  EXPECT_TRUE(none.maybeUpdatedWithoutSubscribers().isNone());
}

}  // namespace
