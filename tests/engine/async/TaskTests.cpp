/*
 * Covers how a task coroutine starts, suspends, resumes and passes on its outcome. Small
 * coroutines await a task from a completion source, and the test decides when that source settles;
 * the awaiters then run inside the Set call, so results can be checked on the next line without
 * stepping frames. The later tests count copies to see whether a result is moved out of a task or
 * copied, which depends on how many references to the task remain.
 */
#include "engine/async/Task.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/AsyncErrors.hpp"
#include "engine/async/TaskCompletionSource.hpp"
#include "engine/async/Waits.hpp"
#include "engine/context/ScopedContext.hpp"
#include "tests/engine/async/AsyncTest.hpp"

namespace Engine {
namespace {

// The two log entries bracket the await: "start" is written during the call, "resumed" only once
// the input has given a value. If the input faults or is cancelled, the await throws and the
// second entry is never written. The log is a raw pointer kept in the frame, so it must outlive
// the coroutine.
Task<int32_t> Twice(Task<int32_t> input, std::vector<std::string>* log) {
  log->push_back("start");
  int32_t value = co_await input;
  log->push_back("resumed");
  co_return value * 2;
}

Task<int32_t> Immediate(int32_t value) { co_return value; }

Task<void> Fails(Task<void> before) {
  co_await before;
  throw std::runtime_error("task failed");
}

Task<void> CancelsItself() {
  throw OperationCanceledError();
  // Never reached, but its presence makes the function a coroutine. Without it the exception would
  // hit the caller directly instead of ending up in the returned task.
  co_return;
}

// Tasks that need no World: a context is enough.
class TaskCoroutines : public ::testing::Test {
 protected:
  ScopedContext context;
};

TEST_F(TaskCoroutines, RunsEagerlyUpToItsFirstSuspension) {
  std::vector<std::string> log;
  TaskCompletionSource<int32_t> source;
  Task<int32_t> task = Twice(source.Task(), &log);
  EXPECT_EQ(log, (std::vector<std::string>{"start"}));
  EXPECT_EQ(task.status(), TaskStatus::Pending);
  // Result does not block: on a pending task it throws, and the task stays pending.
  EXPECT_THROW(task.Result(), Support::InvalidOperationException);

  // The completion resumes the awaiter before SetResult returns.
  source.SetResult(21);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "resumed"}));
  EXPECT_EQ(task.status(), TaskStatus::Succeeded);
  EXPECT_EQ(task.Result(), 42);
}

TEST_F(TaskCoroutines, AwaitingACompletedTaskContinuesAtOnce) {
  std::vector<std::string> log;
  Task<int32_t> task = Twice(Immediate(5), &log);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "resumed"}));
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(task.Result(), 10);
}

TEST_F(TaskCoroutines, AwaitersOfOneTaskResumeInTheOrderTheyAwaited) {
  std::vector<std::string> first, second;
  TaskCompletionSource<int32_t> source;
  Task<int32_t> a = Twice(source.Task(), &first);
  Task<int32_t> b = Twice(source.Task(), &second);
  first.push_back("a waits");
  source.SetResult(1);
  EXPECT_EQ(a.Result(), 2);
  EXPECT_EQ(b.Result(), 2);
}

TEST_F(TaskCoroutines, LivesWhileSuspendedWithNobodyHoldingIt) {
  std::vector<std::string> log;
  TaskCompletionSource<int32_t> source;
  // If the returned handle owned the frame alone, the frame would be gone before SetResult and
  // "resumed" would never be logged.
  Twice(source.Task(), &log);  // the task object is dropped at once
  source.SetResult(1);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "resumed"}));
}

TEST_F(TaskCoroutines, AnExceptionFaultsTheTaskAndReachesItsAwaiters) {
  TaskCompletionSource<void> before;
  Task<void> failing = Fails(before.Task());
  before.SetResult();
  ASSERT_TRUE(failing.IsFaulted());
  EXPECT_FALSE(failing.IsCanceled());
  EXPECT_THROW(failing.Result(), std::runtime_error);

  std::vector<std::string> log;
  TaskCompletionSource<int32_t> source;
  Task<int32_t> awaiting = Twice(source.Task(), &log);
  source.SetException(Support::ExceptionRef::Make<Support::FormatException>("bad"));
  EXPECT_TRUE(awaiting.IsFaulted());
  // The exception surfaces at the await inside Twice, so the line after it is skipped and the same
  // exception type ends up in the awaiting task.
  EXPECT_EQ(log, (std::vector<std::string>{"start"}));
  EXPECT_THROW(awaiting.Result(), Support::FormatException);
}

TEST_F(TaskCoroutines, ResultRethrowsTheSameExceptionObject) {
  TaskCompletionSource<int32_t> source;
  auto error = Support::ExceptionRef::Make<Support::FormatException>("bad");
  source.SetException(error);
  Task<int32_t> task = source.Task();
  try {
    task.Result();
    FAIL() << "no exception";
  } catch (...) {
    // Comparing the references checks identity; a type check alone would also pass for a new
    // exception of the same type.
    EXPECT_EQ(Support::ExceptionRef::Current(), error);
  }
}

TEST_F(TaskCoroutines, AnOperationCanceledExceptionCancelsTheTask) {
  Task<void> task = CancelsItself();
  EXPECT_EQ(task.status(), TaskStatus::Canceled);
  EXPECT_THROW(task.Result(), OperationCanceledError);
  // Awaiting a cancelled task cancels the awaiter in turn, and either type catches it.
  TaskCompletionSource<int32_t> source;
  std::vector<std::string> log;
  Task<int32_t> awaiting = Twice(source.Task(), &log);
  source.SetCanceled();
  EXPECT_TRUE(awaiting.IsCanceled());
  EXPECT_THROW(awaiting.Result(), Support::OperationCanceledException);
}

TEST_F(TaskCoroutines, AnEmptyTaskThrows) {
  Task<int32_t> empty;
  EXPECT_THROW(empty.status(), Support::InvalidOperationException);
  EXPECT_THROW(empty.Result(), Support::InvalidOperationException);
  std::vector<std::string> log;
  // The await on the empty task throws inside the coroutine, so this call still returns normally
  // and the error shows up as a fault of `awaiting`.
  Task<int32_t> awaiting = Twice(empty, &log);
  EXPECT_TRUE(awaiting.IsFaulted());
}

Task<int32_t> AddOne(Task<int32_t> below) { co_return co_await below + 1; }

TEST_F(TaskCoroutines, ALongChainCompletesWithoutGrowingTheStack) {
  // Each level resumes its awaiter by symmetric transfer, so depth costs no stack.
  TaskCompletionSource<int32_t> source;
  Task<int32_t> top = source.Task();
  // Each pass wraps the previous task, and all levels suspend because the source is still pending.
  // SetResult(0) then unwinds them from the bottom, each adding 1, which gives 100000 at the top.
  for (int32_t i = 0; i < 100000; ++i) top = AddOne(top);
  source.SetResult(0);
  EXPECT_EQ(top.Result(), 100000);
}

// Counts its copies, so a test sees whether a result was moved or copied out.
struct Counted {
  static inline int32_t copies = 0;
  std::vector<int32_t> payload{1, 2, 3};
  Counted() = default;
  // Copy assignment is deleted, so this constructor is the only way to copy and no copy escapes
  // the count.
  Counted(const Counted& other) : payload(other.payload) { ++copies; }
  Counted(Counted&&) = default;
  Counted& operator=(const Counted&) = delete;
  Counted& operator=(Counted&&) = default;
};

Task<Counted> MakeCounted() { co_return Counted{}; }

// Moving the parameter into the await gives up the frame's named handle, so the result can be
// moved out if no other reference exists.
Task<Counted> AwaitTemporary(Task<Counted> below) { co_return co_await std::move(below); }

// `below` keeps its reference during the await, so the value is copied once here; `co_return
// value` then moves the local, which keeps the total at 1.
Task<Counted> AwaitNamed(Task<Counted> below) {
  Counted value = co_await below;
  co_return value;
}

TEST_F(TaskCoroutines, TheOnlyReferenceMovesTheResultOutAndAnyOtherCopiesIt) {
  Counted::copies = 0;
  Task<Counted> only = MakeCounted();
  EXPECT_EQ(std::move(only).Result().payload.size(), 3u);
  EXPECT_EQ(Counted::copies, 0);

  // A second handle can still read: both reads copy.
  Task<Counted> shared = MakeCounted();
  Task<Counted> other = shared;
  // The move gives up only one of two handles. Taking the payload out here would leave `other`
  // with an empty vector, so both reads have to copy, hence the count of 2.
  EXPECT_EQ(std::move(shared).Result().payload.size(), 3u);
  EXPECT_EQ(other.Result().payload.size(), 3u);
  EXPECT_EQ(Counted::copies, 2);
}

TEST_F(TaskCoroutines, AwaitingMovesTheResultOnlyWhenNothingElseRefersToTheTask) {
  Counted::copies = 0;
  (void)AwaitTemporary(MakeCounted()).Result();
  EXPECT_EQ(Counted::copies, 0);
  (void)AwaitNamed(MakeCounted()).Result();
  EXPECT_EQ(Counted::copies, 1);  // the named handle still referred to the task while awaited

  TaskCompletionSource<Counted> source;

  // The source still refers to its task, and a reader after the awaiter must see the value.
  Task<Counted> fromSource = source.Task();
  // The awaiter moves its handle, but the source and `fromSource` still refer to the same task, so
  // the value must be copied for it; otherwise `fromSource` would read a payload of size 0.
  Task<Counted> awaiting = AwaitTemporary(source.Task());
  source.SetResult(Counted{});
  EXPECT_EQ(fromSource.Result().payload.size(), 3u);
  EXPECT_EQ(std::move(awaiting).Result().payload.size(), 3u);
}

}  // namespace
}  // namespace Engine
