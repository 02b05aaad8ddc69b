/*
 * Checks which faults reach the unobserved-exception handler, and when. A fault counts as observed
 * once Result has thrown it or another task has awaited it. Otherwise a forgotten task reports it
 * as it happens, and any other task when its last reference goes. The fixture's handler collects
 * the messages in `reported`, and the last two tests swap in the default handler and one that
 * throws.
 */
#include "engine/async/Tasks.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/Task.hpp"
#include "engine/async/TaskCompletionSource.hpp"
#include "engine/async/Waits.hpp"
#include "tests/engine/async/AsyncTest.hpp"

namespace Engine {
namespace {

Task<void> FailsAfter(Task<void> wait, std::string message) {
  co_await wait;
  throw std::runtime_error(message);
}

Task<void> Awaits(Task<void> inner) { co_await inner; }

class UnobservedFailures : public Testing::AsyncTest {
 protected:
  void SetUp() override {
    AsyncTest::SetUp();
    Tasks::SetUnobservedExceptionHandler([this](const Support::ExceptionRef& e) { reported.push_back(e.get()->what()); });
  }
  std::vector<std::string> reported;
};

TEST_F(UnobservedFailures, AForgottenTaskReportsItsFaultWhenItHappens) {
  TaskCompletionSource<void> gate;
  FailsAfter(gate.Task(), "later").Forget();
  EXPECT_TRUE(reported.empty());
  gate.SetResult();
  EXPECT_EQ(reported, (std::vector<std::string>{"later"}));

  // One that faulted already reports at once, and only once.
  Task<void> failed = FailsAfter(gate.Task(), "at once");
  // The gate is already set, so the coroutine ran through to its throw within the call.
  ASSERT_TRUE(failed.IsFaulted());
  reported.clear();
  failed.Forget();
  failed = {};
  EXPECT_EQ(reported, (std::vector<std::string>{"at once"}));
}

TEST_F(UnobservedFailures, AFaultIsReportedWhenItsLastReferenceGoesUnobserved) {
  TaskCompletionSource<void> gate;
  Task<void> kept = FailsAfter(gate.Task(), "kept");
  // With the handle dropped, the suspended frame holds the last reference, so the report comes
  // during SetResult. The fault in `kept` stays silent until that handle is cleared.
  FailsAfter(gate.Task(), "dropped");
  gate.SetResult();
  EXPECT_EQ(reported, (std::vector<std::string>{"dropped"}));
  kept = {};
  EXPECT_EQ(reported, (std::vector<std::string>{"dropped", "kept"}));
}

TEST_F(UnobservedFailures, ObservedFaultsAndCancellationsAreNotReported) {
  {
    TaskCompletionSource<void> gate;
    Task<void> read = FailsAfter(gate.Task(), "read");
    // The inner task's only handle goes into the awaiting frame. Its fault counts as observed by
    // the await and moves on to `awaited`, which then has to be read itself.
    Task<void> awaited = Awaits(FailsAfter(gate.Task(), "awaited"));
    gate.SetResult();
    EXPECT_THROW(read.Result(), std::runtime_error);
    // The awaiting task holds the fault now; reading it there observes it.
    EXPECT_THROW(awaited.Result(), std::runtime_error);
  }
  EXPECT_TRUE(reported.empty());
  TaskCompletionSource<void> canceled;
  canceled.Task().Forget();
  // Cancellation is not a fault, so even a forgotten task reports nothing.
  canceled.SetCanceled();
  EXPECT_TRUE(reported.empty());
}

TEST_F(UnobservedFailures, TheDefaultHandlerWritesToTheConsole) {
  Tasks::SetUnobservedExceptionHandler(nullptr);
  // Set up before the Step, because the yield ends there and the fault is written to the console
  // during that call.
  ExpectConsoleError("nobody looked");
  FailsAfter(Async::Yield(), "nobody looked").Forget();
  Step();
  EXPECT_TRUE(reported.empty());
}

TEST_F(UnobservedFailures, AThrowingHandlerIsContained) {
  Tasks::SetUnobservedExceptionHandler([](const Support::ExceptionRef&) { throw std::runtime_error("handler failed"); });
  ExpectConsoleError("handler failed");
  TaskCompletionSource<void> gate;
  FailsAfter(gate.Task(), "x").Forget();
  // The fault happens, and the handler runs, inside SetResult. An exception leaving the handler
  // would therefore hit whoever completes the source, so it goes to the console instead.
  EXPECT_NO_THROW(gate.SetResult());
}

}  // namespace
}  // namespace Engine
