/*
 * Checks the two ways to subscribe without being given the current value. The plain form reports
 * later changes until it is unsubscribed, while the one-event form ends itself at the first change
 * and leaves neither the source nor the tracker holding it. The harder cases are a source that
 * changes again during the call and one that emits while it is being subscribed, where the limit
 * of one event must still hold.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Reactive/DisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ISubscription.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxRef.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxVal.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxValExts.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/Subscription.hpp"
#include "tests/common/ReactiveTest.hpp"

namespace {

using Fablet::core::reactive::DisposableTracker;
using Fablet::core::reactive::IRxRef;
using Fablet::core::reactive::ISubscription;
using Fablet::core::reactive::RxRef;
using Fablet::core::reactive::RxVal;
using Fablet::core::reactive::Subscription;
namespace RxValExts = Fablet::core::reactive::RxValExts;

class RxValExtsTest : public TestCommon::ReactiveTest<> {
 protected:
  // Starts at 1, so a test that writes 1 first makes no change.
  std::shared_ptr<IRxRef<int>> ref = RxRef<>::A(1);
  std::vector<int> got;
};

TEST_F(RxValExtsTest, SubscribeWithoutEmitWaitsForTheNextChange) {
  auto subscription = RxValExts::SubscribeWithoutEmit(ref, tracker, [this](const int& v) { got.push_back(v); });
  EXPECT_TRUE(got.empty());
  ref->set_value(2);
  EXPECT_EQ(got, (std::vector<int>{2}));
  EXPECT_EQ(tracker->trackedCount(), 1);
  subscription->Unsubscribe();
  ref->set_value(3);
  EXPECT_EQ(got, (std::vector<int>{2}));
}

TEST_F(RxValExtsTest, ForOneEventTakesTheFirstChangeOnlyAndEnds) {
  auto subscription =
      RxValExts::SubscribeWithoutEmitForOneEvent(ref, tracker, [this](const int& v) { got.push_back(v); });
  EXPECT_TRUE(got.empty());
  ref->set_value(1);  // no change
  ref->set_value(2);
  ref->set_value(3);
  EXPECT_EQ(got, (std::vector<int>{2}));
  // Nobody called Unsubscribe: taking the 2 ended the subscription, which is why the write of 3
  // went unheard and both counts below are back at 0.
  EXPECT_FALSE(subscription->isSubscribed());
  EXPECT_EQ(ref->subscriberCount(), 0);
  EXPECT_EQ(tracker->trackedCount(), 0);
}

TEST_F(RxValExtsTest, ForOneEventOnAValueThatNeverChangesNeverCalls) {
  auto subscription =
      RxValExts::SubscribeWithoutEmitForOneEvent(RxVal<>::A(4), tracker, [this](const int& v) { got.push_back(v); });
  EXPECT_TRUE(got.empty());
  // A constant has no first change to wait for, so the caller gets the shared empty subscription.
  EXPECT_EQ(subscription.get(), static_cast<ISubscription*>(Subscription::Empty.get()));
}

TEST_F(RxValExtsTest, ForOneEventCanBeEndedBeforeTheChange) {
  auto subscription =
      RxValExts::SubscribeWithoutEmitForOneEvent(ref, tracker, [this](const int& v) { got.push_back(v); });
  subscription->Unsubscribe();
  ref->set_value(2);
  EXPECT_TRUE(got.empty());
}

TEST_F(RxValExtsTest, ForOneEventHoldsWhenTheValueChangesAgainDuringTheCall) {
  RxValExts::SubscribeWithoutEmitForOneEvent(ref, tracker, [this](const int& v) {
    got.push_back(v);
    ref->set_value(v + 1);  // queued behind this delivery, which ends the subscription first
  });
  ref->set_value(5);
  EXPECT_EQ(got, (std::vector<int>{5}));
  // The nested write of 6 stands although the handler did not hear of it; only its delivery found
  // no subscriber.
  EXPECT_EQ(ref->value(), 6);
}

TEST_F(RxValExtsTest, ForOneEventHoldsWhenTheUpstreamEmitsWhileAttaching) {
  // An upstream that emits as it is subscribed calls the handler before the handle is known.
  auto eager = std::make_shared<RxVal<int>>(0, RxVal<>::RecomputeValue<>::Never<int>(),
                                            [](const std::function<void(const int&)>& push) {
                                              // Both pushes run inside the attach step. The 7 uses
                                              // up the one event while there is still no
                                              // subscription to end, so the 8 has to be turned
                                              // away by other means, and the ending has to be made
                                              // up for once the subscription exists.
                                              push(7);
                                              push(8);
                                              // This source keeps nothing running after its two
                                              // pushes, so the empty subscription serves as its
                                              // handle.
                                              return std::shared_ptr<ISubscription>(Subscription::Empty);
                                            });
  auto subscription =
      RxValExts::SubscribeWithoutEmitForOneEvent(eager, tracker, [this](const int& v) { got.push_back(v); });
  EXPECT_EQ(got, (std::vector<int>{7}));
  // The caller is handed a subscription that has already ended, and eager is left with no
  // subscriber.
  EXPECT_FALSE(subscription->isSubscribed());
  EXPECT_EQ(eager->subscriberCount(), 0);
}

}  // namespace
