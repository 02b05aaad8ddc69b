/*
 * Races a task against a time limit on the scaled or the real clock. WithTimeout turns a lost race
 * into a TimeoutError, while TimeoutOr turns it into an empty optional, or into false for a task
 * without a value; the task's own failures pass through both. The inner task is not stopped by the
 * limit, so it may still fail later, and the fixture's handler collects such faults in
 * `unobserved`.
 */
#include "engine/async/Timeout.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/async/AsyncErrors.hpp"
#include "engine/async/TaskCompletionSource.hpp"
#include "engine/async/Tasks.hpp"
#include "engine/async/Waits.hpp"
#include "tests/engine/async/AsyncTest.hpp"

namespace Engine {
namespace {

using Async::Clock;
using Testing::Resume;

Task<int32_t> ValueAfter(Task<void> wait, int32_t value) {
  co_await wait;
  co_return value;
}

Task<int32_t> FailsAfter(Task<void> wait) {
  co_await wait;
  throw Support::FormatException("inner failed");
}

class Timeouts : public Testing::AsyncTest {
 protected:
  void SetUp() override {
    AsyncTest::SetUp();
    Tasks::SetUnobservedExceptionHandler([this](const Support::ExceptionRef& e) { unobserved.push_back(e.get()->what()); });
  }
  std::vector<std::string> unobserved;
};

TEST_F(Timeouts, GivesTheResultWhenTheTaskCompletesInTime) {
  // The value is ready in frame 2, while scaled time needs five frames to reach 0.1, so the task
  // wins the race.
  Task<int32_t> timed = Async::WithTimeout(ValueAfter(Async::DelayFrames(2), 5), 0.1f);
  StepFrames(2);
  EXPECT_EQ(timed.Result(), 5);
  // A task that completed already gives its result at once.
  TaskCompletionSource<int32_t> done;
  done.SetResult(9);
  // Even a limit of zero does not beat a task that is already complete.
  EXPECT_EQ(Async::WithTimeout(done.Task(), 0.0f).Result(), 9);
}

TEST_F(Timeouts, ThrowsTimeoutErrorWhenTheTimePassesFirst) {
  TaskCompletionSource<int32_t> never;
  Task<int32_t> timed = Async::WithTimeout(never.Task(), 0.1f);
  StepFrames(4);
  EXPECT_FALSE(timed.IsCompleted());
  Step();  // scaled time reaches 0.1 in frame 5
  ASSERT_TRUE(timed.IsFaulted());
  EXPECT_THROW(timed.Result(), TimeoutError);
  // The same failure can be read more than once, and this read shows that TimeoutError is also
  // caught as the support library's TimeoutException.
  EXPECT_THROW(timed.Result(), Support::TimeoutException);
  // The inner task keeps running; its late result is dropped.
  never.SetResult(1);
  EXPECT_THROW(timed.Result(), TimeoutError);
}

TEST_F(Timeouts, TheTaskOwnFailuresPassThroughUnchanged) {
  Task<int32_t> timed = Async::WithTimeout(FailsAfter(Async::Yield()), 1.0f);
  Step();
  EXPECT_THROW(timed.Result(), Support::FormatException);
  TaskCompletionSource<void> canceled;
  Task<void> timedCancel = Async::WithTimeout(canceled.Task(), 1.0f);
  canceled.SetCanceled();
  EXPECT_TRUE(timedCancel.IsCanceled());
}

TEST_F(Timeouts, RunsOnTheChosenClock) {
  TaskCompletionSource<void> never;
  Task<void> scaled = Async::WithTimeout(never.Task(), 1.0f, Clock::Scaled);
  Task<void> real = Async::WithTimeout(never.Task(), 1.0f, Clock::Realtime);
  // Two real seconds exceed the limit of one, while the single Step moves scaled time by just one
  // frame, so only the real-time wait can expire.
  AdvanceRealTime(2.0f);
  Step();
  EXPECT_TRUE(real.IsFaulted());
  EXPECT_FALSE(scaled.IsCompleted());
  EXPECT_THROW(real.Result(), TimeoutError);
}

TEST_F(Timeouts, TimeoutOrGivesNoneOnTheTimeOut) {
  TaskCompletionSource<std::string> never;
  auto none = Async::TimeoutOr(never.Task(), 0.0f);
  auto some = Async::TimeoutOr(ValueAfter(Async::Yield(), 3), 1.0f);
  TaskCompletionSource<void> voidNever;
  // Without a value to wrap, the outcome is a plain bool: false when the limit passed first, true
  // when the task finished in time.
  Task<bool> voidLate = Async::TimeoutOr(voidNever.Task(), 0.0f);
  Task<bool> voidInTime = Async::TimeoutOr(Async::Yield(), 1.0f);
  Step();
  EXPECT_EQ(none.Result(), std::nullopt);
  EXPECT_EQ(some.Result(), std::optional<int32_t>(3));
  EXPECT_FALSE(voidLate.Result());
  EXPECT_TRUE(voidInTime.Result());
  // Failures of the task are not turned into none.
  auto failing = Async::TimeoutOr(FailsAfter(Async::Yield()), 1.0f);
  Step();
  EXPECT_THROW(failing.Result(), Support::FormatException);
}

TEST_F(Timeouts, ALateFaultNobodyReadsIsReportedAsUnobserved) {
  // The zero limit expires in the first Step, and the inner task throws in frame 3, when nobody is
  // left to take its result. The list holds only "inner failed" because reading `timed` has
  // already observed the TimeoutError.
  Task<int32_t> timed = Async::WithTimeout(FailsAfter(Async::DelayFrames(3)), 0.0f);
  Step();
  EXPECT_THROW(timed.Result(), TimeoutError);
  StepFrames(3);
  EXPECT_EQ(unobserved, (std::vector<std::string>{"inner failed"}));
}

}  // namespace
}  // namespace Engine
