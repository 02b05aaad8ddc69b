/*
 * Checks how Async::WhenAll joins several tasks into one. The parts come from TaskCompletionSource
 * objects, so a test decides when and in which order they end and can look at the joined task in
 * between. Results and faults are expected by position in the argument list, not by time of
 * completion.
 */
#include "engine/async/WhenAll.hpp"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/async/AsyncErrors.hpp"
#include "engine/async/TaskCompletionSource.hpp"
#include "engine/async/Tasks.hpp"
#include "engine/context/ScopedContext.hpp"

namespace Engine {
namespace {

class WhenAll : public ::testing::Test {
 protected:
  void SetUp() override {
    // Counts faults reported as unobserved, so a test can tell whether the joined task has taken
    // charge of its parts' faults.
    Tasks::SetUnobservedExceptionHandler([this](const Support::ExceptionRef&) { ++unobserved; });
  }
  ScopedContext context;
  int32_t unobserved = 0;
};

TEST_F(WhenAll, GivesTheResultsInTaskOrderOnceAllHaveCompleted) {
  TaskCompletionSource<int32_t> a, b, c;
  Task<std::vector<int32_t>> all = Async::WhenAll(std::vector<Task<int32_t>>{a.Task(), b.Task(), c.Task()});
  // Completion runs c, a, b, yet the results must read 1, 2, 3.
  c.SetResult(3);
  a.SetResult(1);
  EXPECT_FALSE(all.IsCompleted());
  b.SetResult(2);
  ASSERT_TRUE(all.IsCompleted());
  EXPECT_EQ(all.Result(), (std::vector<int32_t>{1, 2, 3}));

  TaskCompletionSource<int32_t> number;
  TaskCompletionSource<std::string> text;
  auto pair = Async::WhenAll(number.Task(), text.Task());
  text.SetResult("x");
  number.SetResult(7);
  EXPECT_EQ(pair.Result(), std::make_tuple(7, std::string("x")));
}

TEST_F(WhenAll, FaultsWithTheFirstFaultInTaskOrderAfterAllHaveCompleted) {
  TaskCompletionSource<void> a, b, c;
  Task<void> all = Async::WhenAll(a.Task(), b.Task(), c.Task());
  // The last part faults first in time, but the second stands earlier in the list, so its
  // KeyNotFoundException is the one rethrown.
  c.SetException(Support::ExceptionRef::Make<Support::FormatException>("third"));
  b.SetException(Support::ExceptionRef::Make<Support::KeyNotFoundException>("second"));
  EXPECT_FALSE(all.IsCompleted());  // a fault does not end the wait early
  a.SetResult();
  ASSERT_TRUE(all.IsFaulted());
  EXPECT_THROW(all.Result(), Support::KeyNotFoundException);
  // Lets go of the joined task before the count is read, so a report made on release would show.
  all = {};
  EXPECT_EQ(unobserved, 0);  // every part counts as observed
}

TEST_F(WhenAll, IsCancelledWhenAPartIsCancelledAndNoneFaulted) {
  TaskCompletionSource<int32_t> a, b;
  Task<std::vector<int32_t>> all = Async::WhenAll(std::vector<Task<int32_t>>{a.Task(), b.Task()});
  // Cancellation does not end the wait early either: the joined task needs b's result as well.
  a.SetCanceled();
  b.SetResult(1);
  EXPECT_TRUE(all.IsCanceled());
  EXPECT_THROW(all.Result(), OperationCanceledError);
}

TEST_F(WhenAll, CompletesAtOnceWhenNothingIsPending) {
  EXPECT_TRUE(Async::WhenAll(std::vector<Task<void>>{}).IsCompleted());
  EXPECT_TRUE(Async::WhenAll(std::vector<Task<int32_t>>{}).Result().empty());
  TaskCompletionSource<void> done;
  done.SetResult();
  EXPECT_TRUE(Async::WhenAll(std::vector<Task<void>>{done.Task(), done.Task()}).IsCompleted());
}

}  // namespace
}  // namespace Engine
