/*
 * Checks futures that depend on time: values delivered after a delay, timeouts that race a future
 * against a delay, and futures that follow a routine's end. A delay hands its callback to a time
 * context, and the callback completes the future when the duration has passed. Tests step the
 * world in frames of 0.02 s and look at the future just before and just after the frame on which
 * it is due. A timeout gives an Either, Right with the future's value or Left from the delay, and
 * whichever side comes first decides it.
 */
#include "External/Services/Utils/Runtime/Functional/Async/Future.Timed.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Async/ASync.hpp"
#include "External/Services/Utils/Runtime/Functional/Async/EngineTimeContexts.hpp"
#include "External/Services/Utils/Runtime/Functional/Either.hpp"
#include "External/Services/Utils/Runtime/Functional/EmptyDisposable.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "engine/core/Time.hpp"
#include "engine/testing/WorldTest.hpp"
#include "support/Exceptions.hpp"
#include "support/TimeSpan.hpp"

namespace {

using namespace Fablet::core::concurrent;
using Quillon::Services::Functional::Either;
using Quillon::Services::Functional::Option;
using Support::TimeSpan;

class TimedFutureTest : public Engine::Testing::WorldTest {
 protected:
  // A future completed with value on the given frame of the real-time clock.
  Future<int> CompletesAt(float seconds, int value) {
    // Async fills this in, so it must run before the callback below copies the pointer. That copy
    // keeps the promise alive after this method returns.
    std::shared_ptr<Promise<int>> promise;
    Future<int> future = Future<>::Async(promise);
    ASync::WithDelay(seconds, [promise, value] { promise->Complete(value); }, {}, TimeScale::Realtime);
    return future;
  }
};

// A time context the test fires by hand: no engine clock behind it.
class HandContext final : public ITimeContext {
 public:
  TimeSpan passedSinceStartup() const override { return {}; }
  // Stores the callback and never runs it, even for a zero duration. The returned disposable is a
  // shared instance with no link to the entry, so disposing it leaves the entry in place.
  std::shared_ptr<Support::IDisposable> After(TimeSpan duration, std::function<void()> act) override {
    waits.push_back({duration, std::move(act)});
    return Quillon::Services::Functional::EmptyDisposable::instance;
  }
  std::vector<std::pair<TimeSpan, std::function<void()>>> waits;
};

TEST_F(TimedFutureTest, DelayCompletesAfterTheDurationWithTheValueOfThatMoment) {
  int counter = 1;
  // The function is called when the delay ends, not here, so it sees the later change of counter
  // to 2.
  Future<int> computed = Future<>::Delay(TimeSpan::FromSeconds(0.1), [&counter] { return counter; },
                                         EngineTimeContexts::realTime);
  Future<std::string> stored = Future<>::Delay(TimeSpan::FromSeconds(0.5), std::string("five"),
                                               EngineTimeContexts::playMode);
  counter = 2;
  // 0.1 s is 5 frames: after 4 the future is open, and the fifth completes it.
  StepFrames(4);
  EXPECT_FALSE(computed.isCompleted());
  Step();
  EXPECT_EQ(Option<int>::Some(2), computed.value());
  // Makes 24 frames in total, or 0.48 s; the next one reaches 0.5 s.
  StepFrames(19);
  EXPECT_FALSE(stored.isCompleted());
  Step();
  EXPECT_EQ(Option<std::string>::Some("five"), stored.value());
}

TEST_F(TimedFutureTest, DelayWorksOnAnyTimeContext) {
  auto hand = std::make_shared<HandContext>();
  Future<int> future = Future<>::Delay(TimeSpan::FromSeconds(3), 7, hand);
  // Must stop the test on failure, since the lines below index into the list.
  ASSERT_EQ(1u, hand->waits.size());
  EXPECT_EQ(TimeSpan::FromSeconds(3), hand->waits[0].first);
  EXPECT_FALSE(future.isCompleted());
  // Completes a 3 s delay with no time passing, which shows that Delay relies on the context
  // alone.
  hand->waits[0].second();
  EXPECT_EQ(Option<int>::Some(7), future.value());
  EXPECT_THROW(Future<>::Delay(TimeSpan(), 1, std::shared_ptr<ITimeContext>()), Support::NullReferenceException);
}

TEST_F(TimedFutureTest, TimeoutOfACompleteFutureIsRightAtOnce) {
  int timeouts = 0;
  auto result = Future<>::Timeout(Future<>::Successful(5), TimeSpan::FromSeconds(1), [&timeouts] {
    ++timeouts;
    return std::string("late");
  }, EngineTimeContexts::realTime);
  EXPECT_EQ((Option<Either<std::string, int>>::Some(5)), result.value());
  // The delay is not cancelled by the early result. It still runs out at 1 s, finds the value and
  // leaves the timeout function uncalled.
  StepSeconds(1.1f);
  EXPECT_EQ(0, timeouts) << "the delayed side finds the value";
}

TEST_F(TimedFutureTest, TimeoutOfAFutureThatCompletesFirstIsRightWhenItCompletes) {
  int timeouts = 0;
  auto result = Future<>::Timeout(CompletesAt(1, 5), TimeSpan::FromSeconds(2), [&timeouts] {
    ++timeouts;
    return 0;
  }, EngineTimeContexts::realTime);
  // The future is due at 1 s, which is frame 50, so 49 frames leave it open.
  StepFrames(49);
  EXPECT_FALSE(result.isCompleted());
  Step();
  // Both sides are int here, so the value alone could not tell Right from Left and the side is
  // named.
  EXPECT_EQ((Option<Either<int, int>>::Some(Either<int, int>::Right(5))), result.value());
  StepSeconds(1.1f);
  EXPECT_EQ(0, timeouts);
}

TEST_F(TimedFutureTest, TimeoutGivesLeftOnTime) {
  auto result = Future<>::Timeout(CompletesAt(1, 5), TimeSpan::FromSeconds(0.5), [] { return std::string("slow"); },
                                  EngineTimeContexts::playMode);
  // The timeout of 0.5 s falls on frame 25, well before the future's own 1 s.
  StepFrames(24);
  EXPECT_FALSE(result.isCompleted());
  Step();
  EXPECT_EQ((Option<Either<std::string, int>>::Some(std::string("slow"))), result.value());
  // Goes past the moment when the future completes with 5; that value comes too late to replace
  // the Left.
  StepSeconds(1);
  EXPECT_EQ((Option<Either<std::string, int>>::Some(std::string("slow"))), result.value()) << "the first offer wins";

  // With no timeout function, Left carries the duration itself. A zero duration has already
  // passed, so the result is there when the call returns.
  auto never = Future<>::Timeout(Future<int>(Future<>::unfulfilled), TimeSpan(), EngineTimeContexts::realTime);
  EXPECT_EQ((Option<Either<TimeSpan, int>>::Some(TimeSpan())), never.value()) << "Left inside the call";
  auto shortForm = Future<>::Timeout(Future<int>(Future<>::unfulfilled), TimeSpan::FromSeconds(0.1),
                                     EngineTimeContexts::realTime);
  StepFrames(5);
  EXPECT_EQ((Option<Either<TimeSpan, int>>::Some(TimeSpan::FromSeconds(0.1))), shortForm.value());
}

TEST_F(TimedFutureTest, FromRoutineTellsHowTheRoutineEnded) {
  // A real-time delay of 0 ends inside the call, so the future is made from a routine that has
  // already finished.
  auto finished = ASync::WithDelay(0.0f, [] {}, {}, TimeScale::Realtime);
  EXPECT_EQ(Option<bool>::Some(true), Future<>::FromRoutine(finished).value());
  auto stopped = ASync::WithDelay(1.0f, [] {});
  Future<bool> end = Future<>::FromRoutine(stopped);
  stopped->Dispose();
  EXPECT_FALSE(end.isCompleted());
  Step();
  EXPECT_FALSE(end.isCompleted()) << "a stop is seen at the step after the wait";
  // Together with the single step this passes the 1 s wait, where the routine notices that it was
  // disposed.
  StepSeconds(1);
  EXPECT_EQ(Option<bool>::Some(false), end.value());
}

}  // namespace
