/*
 * Checks that Async::WhenAny yields the zero-based index of the winning task, whether that task
 * succeeded or faulted, and that an empty list is refused at the call.
 */
#include "engine/async/WhenAny.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/async/TaskCompletionSource.hpp"
#include "engine/context/ScopedContext.hpp"
#include "engine/core/Errors.hpp"

namespace Engine {
namespace {

class WhenAny : public ::testing::Test {
 protected:
  ScopedContext context;
};

TEST_F(WhenAny, GivesTheIndexOfTheFirstTaskToComplete) {
  TaskCompletionSource<int32_t> a, b;
  Task<int32_t> first = Async::WhenAny(std::vector<Task<int32_t>>{a.Task(), b.Task()});
  EXPECT_FALSE(first.IsCompleted());
  b.SetResult(2);
  // Completing the loser later must not change the index already given.
  a.SetResult(1);
  EXPECT_EQ(first.Result(), 1);

  // A fault wins too; the winner's Result tells it.
  TaskCompletionSource<void> ok;
  TaskCompletionSource<int32_t> failing;
  Task<int32_t> any = Async::WhenAny(ok.Task(), failing.Task());
  failing.SetException(Support::ExceptionRef::Make<Support::FormatException>("bad"));
  EXPECT_EQ(any.Result(), 1);
  EXPECT_THROW(failing.Task().Result(), Support::FormatException);
}

// Among tasks already complete, position decides and not time: done2 completed first, but done1
// stands earlier at index 1, and the pending task at index 0 is passed over.
TEST_F(WhenAny, TasksCompletedAlreadyWinInTaskOrder) {
  TaskCompletionSource<void> pending, done1, done2;
  done2.SetResult();
  done1.SetResult();
  EXPECT_EQ(Async::WhenAny(pending.Task(), done1.Task(), done2.Task()).Result(), 1);
}

TEST_F(WhenAny, NeedsATask) {
  EXPECT_THROW(Async::WhenAny(std::vector<Task<void>>{}), ArgumentError);
}

}  // namespace
}  // namespace Engine
