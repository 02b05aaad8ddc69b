#include "External/Services/Utils/Runtime/Functional/FpLibFuture/Future.Extensions.Bridges.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Reactive/DisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableSubscribeOps.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxRef.hpp"
#include "tests/common/TestFutures.hpp"

namespace {

using Fablet::core::concurrent::Future;
using Fablet::core::concurrent::Promise;
using Fablet::core::reactive::DisposableTracker;
using Fablet::core::reactive::IRxVal;
using Fablet::core::reactive::RxRef;
using Fablet::core::reactive::RxVersion;
namespace FutureExts = Fablet::core::concurrent::FutureExts;
namespace ObservableSubscribeOps = Fablet::core::reactive::ObservableSubscribeOps;
using Quillon::Services::Functional::Option;

using TestCommon::Pending;

// Subscribes with the tracker as owner and appends each delivered value. The vector is captured by
// reference, so it must outlive the subscription.
template <class Rx, class A>
std::shared_ptr<Fablet::core::reactive::ISubscription> Record(const std::shared_ptr<Rx>& rx,
                                                               const std::shared_ptr<DisposableTracker>& tracker,
                                                               std::vector<A>& into) {
  return ObservableSubscribeOps::Subscribe(rx, tracker, [&into](const A& a) { into.push_back(a); });
}

TEST(FutureExtensionsBridgesTests, OptionFormReadsNoneUntilCompletion) {
  EXPECT_EQ(FutureExts::ToRxVal(Future<>::Successful(3))->value(), Option<int>::Some(3));
  auto never = FutureExts::ToRxVal(Future<int>(Future<>::unfulfilled));
  EXPECT_EQ(never->value(), Option<int>::None);
  EXPECT_EQ(never->version(), RxVersion());

  auto [future, promise] = Pending<int>();
  auto rx = FutureExts::ToRxVal(future);
  auto tracker = DisposableTracker::New();
  std::vector<Option<int>> got;
  Record(rx, tracker, got);
  promise->Complete(8);
  EXPECT_EQ(got, (std::vector<Option<int>>{Option<int>::None, Option<int>::Some(8)}));
  EXPECT_EQ(rx->value(), Option<int>::Some(8));
  tracker->Dispose();
}

TEST(FutureExtensionsBridgesTests, PlaceholderFormsSetTheValueAtCompletion) {
  auto [future, promise] = Pending<int>();
  auto plain = FutureExts::ToRxVal(future, 1);
  // The same future feeds a second value of another type: the function turns the result into text,
  // while the placeholder is used as given.
  auto mapped = FutureExts::ToRxVal(future, std::string("waiting"), [](const int& v) { return std::to_string(v); });
  auto tracker = DisposableTracker::New();
  std::vector<int> got;
  Record(plain, tracker, got);
  EXPECT_EQ(mapped->value(), "waiting");
  promise->Complete(1);  // equal to the placeholder: nobody is told
  EXPECT_EQ(got, (std::vector<int>{1}));
  EXPECT_EQ(plain->version(), RxVersion());
  // The completion that changed nothing for plain is a real change here, from "waiting" to "1".
  EXPECT_EQ(mapped->value(), "1");
  tracker->Dispose();
}

TEST(FutureExtensionsBridgesTests, ReactivePlaceholderFormOfACompletedFutureIsOnCompletionsValue) {
  auto given = RxRef<>::A(5);
  auto whileWaiting = RxRef<>::A(0);
  std::shared_ptr<IRxVal<int>> givenVal = given;
  auto rx = FutureExts::ToRxVal(Future<>::Successful(1), whileWaiting, [givenVal](const int&) { return givenVal; });
  // Compares addresses: for a completed future the function's own reactive value is returned
  // without a wrapper, and the placeholder plays no part.
  EXPECT_EQ(rx.get(), givenVal.get());
}

TEST(FutureExtensionsBridgesTests, ReactivePlaceholderFormFollowsThePlaceholderThenTheResult) {
  auto [future, promise] = Pending<int>();
  auto whileWaiting = RxRef<>::A(0);
  auto result = RxRef<>::A(100);
  auto rx = FutureExts::ToRxVal(future, whileWaiting, [result](const int& v) {
    // Makes repeated calls visible. One call turns 100 into 105; a second would give 110 and break
    // the expected list.
    result->set_value(result->value() + v);
    return result;
  });
  auto tracker = DisposableTracker::New();
  std::vector<int> got;
  Record(rx, tracker, got);
  whileWaiting->set_value(1);
  promise->Complete(5);
  result->set_value(200);
  whileWaiting->set_value(2);  // no longer followed
  // 0 is the placeholder's value at subscription and 1 its change, 105 arrives at completion, and
  // 200 is a later change of the result.
  EXPECT_EQ(got, (std::vector<int>{0, 1, 105, 200}));
  tracker->Dispose();
}

TEST(FutureExtensionsBridgesTests, FlatteningFormPullsWithoutSubscribers) {
  auto [future, promise] = Pending<std::shared_ptr<IRxVal<int>>>();
  auto rx = FutureExts::ToRxVal(future, -1);
  EXPECT_EQ(rx->value(), -1);
  auto inner = RxRef<>::A(4);
  // The future's result is itself a reactive value, so a read has to pass through both levels:
  // first to inner, then to the value it holds at that moment.
  promise->Complete(inner);
  EXPECT_EQ(rx->value(), 4);
  inner->set_value(6);
  EXPECT_EQ(rx->value(), 6);
}

TEST(FutureExtensionsBridgesTests, FlatteningFormPushesWhileSubscribed) {
  auto [future, promise] = Pending<std::shared_ptr<IRxVal<int>>>();
  auto rx = FutureExts::ToRxVal(future, -1);
  auto tracker = DisposableTracker::New();
  std::vector<int> got;
  Record(rx, tracker, got);
  auto inner = RxRef<>::A(4);
  promise->Complete(inner);
  inner->set_value(7);
  EXPECT_EQ(got, (std::vector<int>{-1, 4, 7}));
  tracker->Dispose();
  // Disposing the last outer subscription must also release the one held on inner, or inner would
  // keep pushing to a value nobody watches.
  EXPECT_EQ(inner->subscriberCount(), 0);
  inner->set_value(9);
  // Reading still goes through to inner after the subscription is gone, so it gives 9 and not the
  // 7 pushed last.
  EXPECT_EQ(rx->value(), 9);
}

TEST(FutureExtensionsBridgesTests, FlatteningFormDropsItsWaitWhenTheLastSubscriberLeaves) {
  auto [future, promise] = Pending<std::shared_ptr<IRxVal<int>>>();
  auto rx = FutureExts::ToRxVal(future, -1);
  auto tracker = DisposableTracker::New();
  std::vector<int> got;
  Record(rx, tracker, got);
  // The subscriber leaves while the future is still pending, so completion must not start a
  // subscription to the inner value.
  tracker->Dispose();
  auto inner = RxRef<>::A(4);
  promise->Complete(inner);
  EXPECT_EQ(inner->subscriberCount(), 0);  // nobody subscribed to the inner value without an owner
  EXPECT_EQ(got, (std::vector<int>{-1}));
  EXPECT_EQ(rx->value(), 4);
}

TEST(FutureExtensionsBridgesTests, ToRxObservablePushesOnlyAtCompletion) {
  std::vector<int> got;
  // Both streams share this delegate, so a push from either would show up in the one list. Only 2
  // may appear, because the first future had completed before anyone subscribed.
  auto record = Support::Delegate<void(const int&)>([&got](const int& v) { got.push_back(v); });
  auto done = FutureExts::ToRxObservable(Future<>::Successful(1));
  auto doneHandle = done->Subscribe(record);
  auto [future, promise] = Pending<int>();
  auto pending = FutureExts::ToRxObservable(future);
  auto handle = pending->Subscribe(record);
  promise->Complete(2);
  EXPECT_EQ(got, (std::vector<int>{2}));
  handle->Dispose();
  doneHandle->Dispose();
}

TEST(FutureExtensionsBridgesTests, ToTaskByKind) {
  EXPECT_EQ(FutureExts::ToTask(Future<>::Successful(1)).Result(), 1);
  EXPECT_FALSE(FutureExts::ToTask(Future<int>(Future<>::unfulfilled)).IsCompleted());
  auto [future, promise] = Pending<int>();
  auto task = FutureExts::ToTask(future);
  EXPECT_FALSE(task.IsCompleted());
  promise->Complete(4);
  // No update runs in between: the task finishes inside the Complete call.
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(task.Result(), 4);
  // The future is completed by now, so converting it again gives a task whose result can be read
  // immediately.
  EXPECT_EQ(FutureExts::ToTask(future).Result(), 4);
}

}  // namespace
