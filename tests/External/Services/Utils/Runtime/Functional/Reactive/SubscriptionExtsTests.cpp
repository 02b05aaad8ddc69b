/*
 * Checks the helpers that wrap several subscriptions, or one subscription and an action, into a
 * single handle. The handle draws its answers from its parts: it is subscribed while one of them
 * is, and Unsubscribe ends them in order and tells whether at least one was still live. A repeated
 * call answers false and ends nothing again. The shared log shows both the order and the number of
 * endings.
 */
#include "External/Services/Utils/Runtime/Functional/Reactive/SubscriptionExts.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Reactive/Subscription.hpp"

namespace {

using Fablet::core::reactive::ISubscription;
using Fablet::core::reactive::Subscription;
namespace SubscriptionExts = Fablet::core::reactive::SubscriptionExts;

// Subscriptions that write their name into one shared log when they end.
class SubscriptionExtsTest : public testing::Test {
 protected:
  std::shared_ptr<ISubscription> Make(std::string name) {
    // The lambda captures the fixture, so a handle must end before the test object does. The name
    // is copied because the parameter is gone once Make returns.
    return std::make_shared<Subscription>([this, name] { ended.push_back(name); });
  }
  std::vector<std::string> ended;
};

TEST_F(SubscriptionExtsTest, AndThenEndsTheSubscriptionThenRunsTheActionOnce) {
  auto inner = Make("inner");
  auto sub = SubscriptionExts::AndThen(inner, [this] { ended.push_back("action"); });
  EXPECT_TRUE(sub->isSubscribed());
  EXPECT_TRUE(sub->Unsubscribe());
  EXPECT_FALSE(sub->isSubscribed());
  EXPECT_FALSE(sub->Unsubscribe());
  sub->Dispose();
  EXPECT_EQ(ended, (std::vector<std::string>{"inner", "action"}));
}

TEST_F(SubscriptionExtsTest, AndThenOverAnEndedSubscriptionAnswersFalseButStillRunsTheAction) {
  auto inner = Make("inner");
  inner->Unsubscribe();
  auto sub = SubscriptionExts::AndThen(inner, [this] { ended.push_back("action"); });
  EXPECT_FALSE(sub->isSubscribed());
  // The answer comes from the inner subscription, which has already ended. The action does not
  // depend on that answer and runs on the first call only.
  EXPECT_FALSE(sub->Unsubscribe());
  EXPECT_FALSE(sub->Unsubscribe());
  EXPECT_EQ(ended, (std::vector<std::string>{"inner", "action"}));
}

TEST_F(SubscriptionExtsTest, JoinEndsBothInOrderAndIsSubscribedWhileEitherIs) {
  auto first = Make("1");
  auto second = Make("2");
  auto joined = SubscriptionExts::Join(first, second);
  // Ending one part from outside leaves the joined handle live through the second; its own
  // Unsubscribe then answers true for "2" and logs no second "1".
  first->Unsubscribe();
  EXPECT_TRUE(joined->isSubscribed());
  EXPECT_TRUE(joined->Unsubscribe());
  EXPECT_FALSE(joined->isSubscribed());
  EXPECT_FALSE(joined->Unsubscribe());
  EXPECT_EQ(ended, (std::vector<std::string>{"1", "2"}));
}

TEST_F(SubscriptionExtsTest, JoinWithSeveralEndsEveryOneInOrder) {
  auto joined = SubscriptionExts::Join(Make("a"), {Make("b"), Make("c")});
  EXPECT_TRUE(joined->Unsubscribe());
  EXPECT_EQ(ended, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(SubscriptionExtsTest, JoinEnumCopiesTheSequenceOnce) {
  std::vector<std::shared_ptr<ISubscription>> others{Make("b"), Make("c")};
  auto joined = SubscriptionExts::JoinEnum(Make("a"), others);
  // The joined handle keeps its own copy of the list, so emptying the caller's vector does not
  // lose b and c.
  others.clear();
  joined->Dispose();
  EXPECT_EQ(ended, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(SubscriptionExtsTest, JoinSubscriptionsOfNothingIsEmpty) {
  // Shared pointers compare by address, so this asks for the very Empty object, not merely for a
  // handle that behaves like it.
  EXPECT_EQ(SubscriptionExts::JoinSubscriptions(std::vector<std::shared_ptr<ISubscription>>{}), Subscription::Empty);
}

TEST_F(SubscriptionExtsTest, JoinSubscriptionsAnswersTrueWhenAnyWasStillSubscribedAndEndsTheRest) {
  auto done = Make("done");
  done->Unsubscribe();
  auto live = Make("live");
  auto joined = SubscriptionExts::JoinSubscriptions(std::vector{done, live});
  EXPECT_TRUE(joined->isSubscribed());
  // The ended first part contributes false, which must not stop the walk: live still has to be
  // ended, and it makes the result true.
  EXPECT_TRUE(joined->Unsubscribe());
  EXPECT_FALSE(live->isSubscribed());
  EXPECT_FALSE(joined->Unsubscribe());
  EXPECT_EQ(ended, (std::vector<std::string>{"done", "live"}));
}

TEST_F(SubscriptionExtsTest, AllEndedSubscriptionsJoinedAnswerFalse) {
  auto a = Make("a");
  auto b = Make("b");
  a->Unsubscribe();
  b->Unsubscribe();
  EXPECT_FALSE(SubscriptionExts::Join(a, b)->Unsubscribe());
  // Joins the same parts anew, so this false is not just a repeated call on the handle above.
  EXPECT_FALSE(SubscriptionExts::JoinSubscriptions(std::vector{a, b})->Unsubscribe());
}

}  // namespace
