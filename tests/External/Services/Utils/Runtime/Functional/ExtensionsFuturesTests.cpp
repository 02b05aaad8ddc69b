/*
 * Exercises the conversions between tasks, futures and event streams, and the combinators that
 * discard, pair or collect future values. Tests that depend on frames use a world fixture, where
 * Step and StepFrames run the updates that polling needs; the combinator tests run without one.
 * The usual pattern is to keep the completing side, a completion source or a promise, check that
 * the result is still open, then complete it and read the value. A small fake manager supplies end
 * events for the playback test.
 */
#include "External/Services/Utils/Runtime/Functional/Extensions.Futures.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Reactive/RxRef.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/Subject2.hpp"
#include "engine/async/TaskCompletionSource.hpp"
#include "engine/async/Tasks.hpp"
#include "engine/core/Time.hpp"
#include "engine/testing/WorldTest.hpp"
#include "support/ExceptionRef.hpp"
#include "support/Exceptions.hpp"
#include "tests/common/TestFutures.hpp"

namespace {

namespace Extensions = Quillon::Services::Functional::Extensions;
using Fablet::core::concurrent::Future;
using Fablet::core::concurrent::Promise;
using Fablet::core::reactive::Subject2;
using Quillon::Services::Functional::Option;
using Quillon::Services::Functional::Unit;

using TestCommon::Pending;

class ExtensionsFuturesTest : public Engine::Testing::WorldTest {};

TEST_F(ExtensionsFuturesTest, ToFutureOfATaskCompletesInsideItsContinuation) {
  Engine::TaskCompletionSource<int> done;
  EXPECT_EQ(Extensions::ToFuture(done.Task()).value(), Option<int>::None);
  // The Future returned above was a temporary and is already gone, so this also completes a task
  // whose converted result nobody holds.
  done.SetResult(4);
  Engine::TaskCompletionSource<int> later;
  auto future = Extensions::ToFuture(later.Task());
  EXPECT_EQ(future.type(), Fablet::core::concurrent::FutureType::ASync);
  EXPECT_FALSE(future.isCompleted());
  // No Step runs between SetResult and the read below, so the value has to arrive inside the
  // SetResult call itself.
  later.SetResult(7);
  EXPECT_EQ(future.value(), Option<int>::Some(7));

  Engine::TaskCompletionSource<int> already;
  already.SetResult(3);
  EXPECT_EQ(Extensions::ToFuture(already.Task()).value(), Option<int>::Some(3));

  // A task without a result still needs a value to put in the Option, and Unit::_ takes that
  // place.
  Engine::TaskCompletionSource<> plain;
  auto unitFuture = Extensions::ToFuture(plain.Task());
  EXPECT_FALSE(unitFuture.isCompleted());
  plain.SetResult();
  EXPECT_EQ(unitFuture.value(), Option<Unit>::Some(Unit::_));
}

TEST_F(ExtensionsFuturesTest, ToFutureOfAFailedTaskStaysPendingAndReportsTheFailure) {
  std::vector<std::string> reported;
  Engine::Tasks::SetUnobservedExceptionHandler(
      [&reported](const Support::ExceptionRef& e) { reported.push_back(e.get()->what()); });
  Engine::TaskCompletionSource<int> failing;
  auto future = Extensions::ToFuture(failing.Task());
  failing.SetException(Support::ExceptionRef::Make<Support::InvalidOperationException>("broken"));
  Engine::TaskCompletionSource<> canceled;
  auto unitFuture = Extensions::ToFuture(canceled.Task());
  canceled.SetCanceled();
  // Runs an update before the checks, so that both futures have had a frame in which they could
  // wrongly complete.
  Step();
  EXPECT_FALSE(future.isCompleted());
  EXPECT_FALSE(unitFuture.isCompleted());
  // The task library treats a cancelled detached routine as cancelled, not as a failure to report.
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(reported[0], "broken");
  // Removes the handler, which refers to the local vector, before that vector is destroyed.
  Engine::Tasks::SetUnobservedExceptionHandler({});
}

TEST_F(ExtensionsFuturesTest, ToFutureOfAStreamTakesTheFirstEvent) {
  auto subject = std::make_shared<Subject2<int>>();
  auto future = Extensions::ToFuture(subject);
  EXPECT_EQ(subject->subscriberCount(), 1);
  subject->Push(1);
  // Ignored by the future: the first event has already completed it with 1 and ended its
  // subscription, hence the subscriber count of 0 below.
  subject->Push(2);
  EXPECT_EQ(future.value(), Option<int>::Some(1));
  EXPECT_EQ(subject->subscriberCount(), 0);

  // A reactive ref hands its current value to a new subscriber, so this future is complete without
  // a set_value call.
  auto ref = Fablet::core::reactive::RxRef<>::A(std::string("now"));
  EXPECT_EQ(Extensions::ToFuture(ref).value(), Option<std::string>::Some("now"));
}

TEST_F(ExtensionsFuturesTest, ToAsyncTaskPollsInTheNextTimeUpdate) {
  // A future that is already completed gives a finished task at once, with no Step needed.
  EXPECT_EQ(Extensions::ToAsyncTask(Future<>::Successful(5)).Result(), 5);

  auto [future, promise] = Pending<int>();
  auto task = Extensions::ToAsyncTask(future);
  Step();
  EXPECT_FALSE(task.IsCompleted());
  promise->Complete(9);
  EXPECT_FALSE(task.IsCompleted());  // never inside the completing call
  Step();
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(task.Result(), 9);
}

TEST_F(ExtensionsFuturesTest, ToAsyncTaskOfAnUnfulfilledFutureNeverCompletes) {
  auto task = Extensions::ToAsyncTask(Future<int>(Future<>::unfulfilled));
  StepFrames(5);
  EXPECT_FALSE(task.IsCompleted());
  // A limit of zero means no limit. If it counted as elapsed, the task would have finished with
  // None during these frames.
  auto unlimited = Extensions::ToAsyncTask(Future<int>(Future<>::unfulfilled), 0.0f);
  StepFrames(5);
  EXPECT_FALSE(unlimited.IsCompleted());
}

TEST_F(ExtensionsFuturesTest, ToAsyncTaskWithALimit) {
  auto [future, promise] = Pending<int>();
  // With a limit the task's result is an Option: Some when the future completes in time, None when
  // the limit runs out first.
  auto inTime = Extensions::ToAsyncTask(future, 1.0f);
  EXPECT_FALSE(inTime.IsCompleted());
  promise->Complete(2);
  Step();
  ASSERT_TRUE(inTime.IsCompleted());
  EXPECT_EQ(inTime.Result(), Option<int>::Some(2));

  EXPECT_EQ(Extensions::ToAsyncTask(Future<>::Successful(3), 0.5f).Result(), Option<int>::Some(3));

  auto never = Future<int>(Future<>::unfulfilled);
  auto late = Extensions::ToAsyncTask(never, 0.1f);
  const float start = Engine::Time::time();
  while (!late.IsCompleted()) {
    Step();
    // Bounds the loop, so a limit that never fires fails the test after one second of game time
    // instead of hanging it.
    ASSERT_LT(Engine::Time::time() - start, 1.0f);
  }
  EXPECT_GT(Engine::Time::time() - start, 0.1f);
  EXPECT_EQ(late.Result(), Option<int>::None);

  auto frozen = Extensions::ToAsyncTask(never, 0.05f);
  // The limit is measured in scaled time. At scale 0 twenty frames use up nothing of the 0.05
  // seconds; once the scale is back at 1, ten frames are enough. The scale is global, so it must
  // be restored for later tests.
  Engine::Time::set_timeScale(0.0f);
  StepFrames(20);
  EXPECT_FALSE(frozen.IsCompleted());
  Engine::Time::set_timeScale(1.0f);
  StepFrames(10);
  EXPECT_TRUE(frozen.IsCompleted());
}

// Stands in for the tween manager until the tween engine lands: a run ends after `frames` updates.
struct EndEvent {
  bool playingForwards = false;
};
// A run lasts three Update calls after play, and the third pushes one end event that carries the
// direction. Calling play again during a run restarts the count.
class FakeTweenManager {
 public:
  // Creates the subject on first use and returns the same one afterwards, so a subscriber and
  // Update share it whichever of them asks first.
  std::shared_ptr<Subject2<EndEvent>> onEnd() {
    if (!onEnd_) onEnd_ = std::make_shared<Subject2<EndEvent>>();
    return onEnd_;
  }
  void play(bool forwards) {
    forwards_ = forwards;
    remaining_ = 3;
    ++plays;
  }
  void Update() {
    // The test for a positive count comes before the decrement, so an idle manager stays at 0 and
    // pushes nothing. After play the count goes 3, 2, 1, 0 and the push happens on reaching 0.
    if (remaining_ > 0 && --remaining_ == 0) onEnd()->Push(EndEvent{forwards_});
  }
  int plays = 0;

 private:
  std::shared_ptr<Subject2<EndEvent>> onEnd_;
  bool forwards_ = true;
  int remaining_ = 0;
};

TEST_F(ExtensionsFuturesTest, PlayToEndCompletesAtTheNextEnd) {
  auto manager = std::make_shared<FakeTweenManager>();
  auto future = Extensions::PlayToEnd(manager, false);
  EXPECT_EQ(manager->plays, 1);
  EXPECT_FALSE(future.isCompleted());
  manager->Update();
  manager->Update();
  EXPECT_FALSE(future.isCompleted());
  manager->Update();
  EXPECT_EQ(future.value(), Option<Unit>::Some(Unit::_));
  EXPECT_EQ(manager->onEnd()->subscriberCount(), 0);
}

TEST(ExtensionsFuturesTests, DiscardValueKeepsTheKind) {
  EXPECT_EQ(Extensions::DiscardValue(Future<int>(Future<>::unfulfilled)).type(),
            Fablet::core::concurrent::FutureType::Unfulfilled);
  auto done = Extensions::DiscardValue(Future<>::Successful(1));
  EXPECT_EQ(done.type(), Fablet::core::concurrent::FutureType::Successful);
  auto [future, promise] = Pending<int>();
  auto discarded = Extensions::DiscardValue(future);
  EXPECT_FALSE(discarded.isCompleted());
  promise->Complete(3);
  EXPECT_EQ(discarded.value(), Option<Unit>::Some(Unit::_));
}

TEST(ExtensionsFuturesTests, BothPairsTheValuesInArgumentOrder) {
  EXPECT_EQ(Extensions::Both(Future<>::Successful(1), Future<>::Successful(std::string("a"))).value(),
            (Option<std::pair<int, std::string>>::Some({1, "a"})));

  auto [f1, p1] = Pending<int>();
  auto [f2, p2] = Pending<std::string>();
  auto both = Extensions::Both(f1, f2);
  // The second future completes first, yet the pair must still follow the argument order and not
  // the order of completion.
  p2->Complete("second");
  EXPECT_FALSE(both.isCompleted());
  p1->Complete(1);
  EXPECT_EQ(both.value(), (Option<std::pair<int, std::string>>::Some({1, "second"})));

  EXPECT_FALSE(Extensions::Both(Future<>::Successful(1), Future<int>(Future<>::unfulfilled)).isCompleted());
}

TEST(ExtensionsFuturesTests, WhenAllStoresEachValueAtItsIndex) {
  // With nothing to wait for, the result is complete at once and holds an empty vector.
  auto empty = Extensions::WhenAll(std::vector<Future<int>>{});
  ASSERT_TRUE(empty.isCompleted());
  EXPECT_TRUE(empty.value().unsafeGet()->empty());

  auto [f1, p1] = Pending<int>();
  auto [f2, p2] = Pending<int>();
  // Mixes pending and completed futures and uses f1 twice. Its single completion must fill both
  // index 0 and index 3, giving {1, 5, 2, 1} although f2 finishes first.
  auto all = Extensions::WhenAll(std::vector<Future<int>>{f1, Future<>::Successful(5), f2, f1});
  p2->Complete(2);
  EXPECT_FALSE(all.isCompleted());
  p1->Complete(1);
  ASSERT_TRUE(all.isCompleted());
  EXPECT_EQ(*all.value().unsafeGet(), (std::vector<int>{1, 5, 2, 1}));

  int reads = 0;
  // Counts how often the sequence is opened. The cursor compares the old i and then uses the
  // incremented one, so it yields futures of 1 and 2 and then ends. A second traversal inside
  // WhenAll would raise reads to 2.
  auto once = Support::Seq<Future<int>>([&reads] {
    ++reads;
    return Support::Seq<Future<int>>::Cursor(
        [i = 0]() mutable { return i++ < 2 ? std::optional<Future<int>>(Future<>::Successful(i)) : std::nullopt; });
  });
  EXPECT_EQ(*Extensions::WhenAll(once).value().unsafeGet(), (std::vector<int>{1, 2}));
  EXPECT_EQ(reads, 1);
}

TEST(ExtensionsFuturesTests, AndThenReturnsWhatTheFunctionGives) {
  int calls = 0;
  EXPECT_EQ(Extensions::AndThen(3,
                                [&calls](const int& v) {
                                  ++calls;
                                  return std::to_string(v);
                                }),
            "3");
  EXPECT_EQ(calls, 1);
}

}  // namespace
