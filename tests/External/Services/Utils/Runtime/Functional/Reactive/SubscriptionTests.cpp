/*
 * Checks the life of a single Subscription, which counts as subscribed while it holds an action to
 * run. Unsubscribe and Dispose both run that action and let it go. While it runs, a nested call
 * finds nothing; if it throws, it is held again and the caller can retry.
 */
#include "External/Services/Utils/Runtime/Functional/Reactive/Subscription.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Reactive/SubscriptionExts.hpp"

namespace {

using Fablet::core::reactive::Subscription;

TEST(SubscriptionTest, UnsubscribeRunsTheActionOnceAndAnswersTrueOnlyTheFirstTime) {
  int runs = 0;
  auto sub = std::make_shared<Subscription>([&] { ++runs; });
  EXPECT_TRUE(sub->isSubscribed());
  EXPECT_TRUE(sub->Unsubscribe());
  EXPECT_FALSE(sub->isSubscribed());
  EXPECT_FALSE(sub->Unsubscribe());
  sub->Dispose();
  EXPECT_EQ(runs, 1);
}

TEST(SubscriptionTest, DisposeEndsItLikeUnsubscribe) {
  int runs = 0;
  auto sub = std::make_shared<Subscription>([&] { ++runs; });
  sub->Dispose();
  EXPECT_FALSE(sub->isSubscribed());
  EXPECT_FALSE(sub->Unsubscribe());
  EXPECT_EQ(runs, 1);
}

TEST(SubscriptionTest, EmptyIsOneSharedHandleThatWasNeverSubscribed) {
  EXPECT_EQ(Fablet::core::reactive::SubscriptionExts::JoinSubscriptions(
                std::vector<std::shared_ptr<Fablet::core::reactive::ISubscription>>{}),
            Subscription::Empty);
  EXPECT_FALSE(Subscription::Empty->isSubscribed());
  EXPECT_FALSE(Subscription::Empty->Unsubscribe());
}

TEST(SubscriptionTest, AFailingActionReachesTheCallerAndStaysHeld) {
  int runs = 0;
  auto sub = std::make_shared<Subscription>([&] {
    // Fails on the first run only, so the retry succeeds and runs ends at 2.
    if (++runs == 1) throw std::runtime_error("first");
  });
  EXPECT_THROW(sub->Unsubscribe(), std::runtime_error);
  EXPECT_TRUE(sub->isSubscribed());
  EXPECT_TRUE(sub->Unsubscribe());
  EXPECT_EQ(runs, 2);
}

TEST(SubscriptionTest, AnActionMayDropTheLastReferenceAndUnsubscribeItAgain) {
  // The outer pointer lets the action reach its own subscription. It also closes a cycle (holder,
  // subscription, action, holder) that the reset inside the action breaks.
  auto holder = std::make_shared<std::shared_ptr<Subscription>>();
  int runs = 0;
  *holder = std::make_shared<Subscription>([holder, &runs] {
    ++runs;
    EXPECT_FALSE((*holder)->Unsubscribe()) << "a nested call finds nothing to run";
    holder->reset();
  });
  std::weak_ptr<Subscription> weak = *holder;
  Subscription* only = holder->get();  // called through the last owner, which the action drops
  // The reset leaves the subscription without an owner while its action is still running.
  // Unsubscribe must nevertheless finish and answer true, and the expired weak pointer shows that
  // nothing kept the object afterwards.
  EXPECT_TRUE(only->Unsubscribe());
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(weak.expired());
}

}  // namespace
