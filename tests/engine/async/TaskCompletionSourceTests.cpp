/*
 * Checks that a completion source settles its task once, with whichever outcome comes first. A
 * late outcome is refused in two ways, the Try forms returning false and the Set forms throwing,
 * and the task keeps what it had. No World is needed, as the fixture's context is enough.
 */
#include "engine/async/TaskCompletionSource.hpp"

#include <gtest/gtest.h>

#include "engine/async/AsyncErrors.hpp"
#include "engine/context/ScopedContext.hpp"

namespace Engine {
namespace {

class TaskCompletionSources : public ::testing::Test {
 protected:
  ScopedContext context;
};

TEST_F(TaskCompletionSources, CompletesOnceAndRefusesLaterOutcomes) {
  TaskCompletionSource<int32_t> source;
  Task<int32_t> task = source.Task();
  EXPECT_FALSE(task.IsCompleted());
  EXPECT_TRUE(source.TrySetResult(3));
  EXPECT_FALSE(source.TrySetResult(4));
  EXPECT_FALSE(source.TrySetCanceled());
  EXPECT_FALSE(source.TrySetException(Support::ExceptionRef::Make<Support::Exception>("late")));
  EXPECT_THROW(source.SetResult(5), Support::InvalidOperationException);
  EXPECT_THROW(source.SetCanceled(), Support::InvalidOperationException);
  EXPECT_EQ(task.Result(), 3);
  // A copy of the source completes the same task.
  TaskCompletionSource<void> original;
  TaskCompletionSource<void> copy = original;
  copy.SetResult();
  EXPECT_TRUE(original.Task().IsCompleted());
}

TEST_F(TaskCompletionSources, SetsEachOutcome) {
  TaskCompletionSource<void> canceled;
  canceled.SetCanceled();
  EXPECT_TRUE(canceled.Task().IsCanceled());
  EXPECT_THROW(canceled.Task().Result(), OperationCanceledError);

  // SetException faults, whatever the exception's type.
  TaskCompletionSource<void> faulted;
  // Thrown out of a coroutine, this exception type would cancel the task; handed to SetException
  // it must count as a fault.
  faulted.SetException(Support::ExceptionRef::Make<Support::OperationCanceledException>());
  EXPECT_TRUE(faulted.Task().IsFaulted());
  EXPECT_THROW(faulted.Task().Result(), Support::OperationCanceledException);

  TaskCompletionSource<void> unset;
  // An empty reference is rejected before the task is touched, so the source can still be
  // completed afterwards.
  EXPECT_THROW(unset.SetException({}), Support::ArgumentNullException);
  EXPECT_FALSE(unset.Task().IsCompleted());
}

}  // namespace
}  // namespace Engine
