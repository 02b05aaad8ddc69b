/*
 * Exercises a tracker that ends its tracked items when disposed and cannot be used again
 * afterwards. While active it passes calls to an inner tracker; once disposed it logs an error for
 * each Track or Untrack and ends newly tracked items at once. Subscriptions that count their
 * endings and a recorded error log make both effects visible.
 */
#include "External/Services/Utils/Runtime/Functional/Reactive/DisposableOneUseTracker.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Reactive/Subscription.hpp"
#include "tests/common/LogRecorder.hpp"

namespace {

using Fablet::core::reactive::DisposableOneUseTracker;
using Fablet::core::reactive::Subscription;

class DisposableOneUseTrackerTest : public TestCommon::LogRecorder {
 protected:
  std::shared_ptr<Subscription> Counted() {
    return std::make_shared<Subscription>([this] { ++endings; });
  }

  DisposableOneUseTracker tracker;
  int endings = 0;
};

TEST_F(DisposableOneUseTrackerTest, ForwardsToItsInnerTrackerUntilDisposed) {
  auto a = Counted(), b = Counted();
  tracker.Track(a);
  tracker.Track(b);
  // Untracking only forgets the item and does not end it, which is why b is still subscribed after
  // the tracker is disposed.
  tracker.Untrack(b);
  EXPECT_FALSE(tracker.wasDisposed());
  EXPECT_EQ(tracker.trackedCount(), 1);
  EXPECT_EQ(tracker.trackedDisposables().ToVector().size(), 1u);
  tracker.Dispose();
  EXPECT_TRUE(tracker.wasDisposed());
  EXPECT_FALSE(a->isSubscribed());
  EXPECT_TRUE(b->isSubscribed());
  EXPECT_EQ(tracker.trackedCount(), 0);
  EXPECT_TRUE(tracker.trackedDisposables().ToVector().empty());
  EXPECT_TRUE(errors.empty());
}

TEST_F(DisposableOneUseTrackerTest, AfterDisposingItLogsEveryTrackAndUntrackAndEndsTrackedItemsAtOnce) {
  tracker.Dispose();
  // A second Dispose is harmless and logs nothing: the two errors expected below come from Track
  // and Untrack.
  tracker.Dispose();
  auto late = Counted();
  tracker.Track(late);
  EXPECT_FALSE(late->isSubscribed());
  EXPECT_EQ(tracker.trackedCount(), 0);
  tracker.Untrack(late);
  EXPECT_EQ(errors, (std::vector<std::string>{
                        "Trying to track System.IDisposable in Fablet.core.reactive.DisposableOneUseTracker which has "
                        "already been disposed, this is an error!",
                        "Trying to untrack System.IDisposable in Fablet.core.reactive.DisposableOneUseTracker which "
                        "has already been disposed, this is an error!"}));
  // Tracking ended the item; the later Untrack must not end it again.
  EXPECT_EQ(endings, 1);
}

TEST_F(DisposableOneUseTrackerTest, AnItemTrackedWhileItDisposesIsEndedByTheInnerTracker) {
  auto late = Counted();
  // Ending this item tracks another one while Dispose is still running. The message then begins
  // "Tried to track" instead of "Trying to track", which shows that the inner tracker refused it.
  tracker.Track(std::make_shared<Subscription>([&] { tracker.Track(late); }));
  tracker.Dispose();
  EXPECT_FALSE(late->isSubscribed());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].starts_with("Tried to track")) << errors[0];
}

}  // namespace
