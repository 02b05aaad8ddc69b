/*
 * Exercises cancellation from both ends: callbacks are registered through a token, Cancel on the
 * source runs them, and the registration handed back can take one out again. Linked sources add a
 * second route, in which cancelling a parent cancels the child but not the reverse. Apart from the
 * cross-thread test, everything runs on the calling thread, so the effects can be checked as soon
 * as Cancel returns.
 */
#include "engine/async/CancellationSource.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/async/AsyncErrors.hpp"
#include "engine/console/CaptureSink.hpp"
#include "engine/console/Console.hpp"

namespace Engine {
namespace {

TEST(CancellationSource, CancelRunsTheCallbacksOnceInRegistrationOrder) {
  CancellationSource source;
  CancellationToken token = source.Token();
  std::vector<std::string> log;
  // The returned registration is dropped here and the callback is still expected to run: letting
  // go of a registration does not unregister it, calling Dispose does.
  token.Register([&] { log.push_back("first"); });
  CancellationRegistration removed = token.Register([&] { log.push_back("removed"); });
  token.Register([&] { log.push_back("second"); });
  removed.Dispose();
  EXPECT_FALSE(token.IsCancellationRequested());

  source.Cancel();
  // The repeated Cancel must add nothing; if it ran the callbacks again, the log would hold four
  // entries instead of two.
  source.Cancel();
  EXPECT_TRUE(token.IsCancellationRequested());
  EXPECT_TRUE(source.IsCancellationRequested());
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
  // Registering on a cancelled token runs at once.
  token.Register([&] { log.push_back("late"); });
  EXPECT_EQ(log.back(), "late");
  EXPECT_THROW(token.ThrowIfCancellationRequested(), OperationCanceledError);
}

TEST(CancellationSource, ACallbackCanRemoveOneNotRunYet) {
  CancellationSource source;
  std::vector<std::string> log;
  CancellationRegistration second;
  // `second` is captured by reference because it is assigned on the next line; by the time Cancel
  // runs this callback it holds the real registration. Registration order matters too: registered
  // the other way round, "second" would be logged before anything could remove it.
  source.Token().Register([&] { second.Dispose(); });
  second = source.Token().Register([&] { log.push_back("second"); });
  source.Cancel();
  EXPECT_TRUE(log.empty());
}

TEST(CancellationSource, AThrowingCallbackIsLoggedAndTheOthersRun) {
  auto capture = std::make_shared<CaptureSink>();
  // The sinks are set through static calls and so outlast this test. The previous set is kept here
  // and put back after Cancel, or later output would go on landing in this capture.
  auto previous = Console::sinks();
  Console::SetSinks({capture});
  CancellationSource source;
  bool ran = false;
  source.Token().Register([] { throw std::runtime_error("callback failed"); });
  source.Token().Register([&] { ran = true; });
  source.Cancel();
  Console::SetSinks(previous);
  EXPECT_TRUE(ran);
  EXPECT_TRUE(capture->Contains(ConsoleLevel::Exception, "callback failed"));
}

TEST(CancellationSource, NoneIsNeverCancelled) {
  CancellationToken none = CancellationToken::None();
  EXPECT_FALSE(none.CanBeCanceled());
  EXPECT_FALSE(none.IsCancellationRequested());
  bool ran = false;
  none.Register([&] { ran = true; }).Dispose();
  EXPECT_FALSE(ran);
  EXPECT_NO_THROW(none.ThrowIfCancellationRequested());
  EXPECT_EQ(none, CancellationToken());
  CancellationSource source;
  EXPECT_EQ(source.Token(), source.Token());
  EXPECT_FALSE(source.Token() == none);
}

TEST(CancellationSource, ALinkedSourceFollowsAnyOfItsTokens) {
  CancellationSource a, b;
  CancellationSource linked = CancellationSource::CreateLinkedTokenSource({a.Token(), b.Token()});
  bool ran = false;
  linked.Token().Register([&] { ran = true; });
  b.Cancel();
  EXPECT_TRUE(linked.IsCancellationRequested());
  EXPECT_TRUE(ran);
  EXPECT_FALSE(a.IsCancellationRequested());
  // Cancelling the linked source does not reach its parents.
  CancellationSource parent;
  CancellationSource child = CancellationSource::CreateLinkedTokenSource({parent.Token()});
  child.Cancel();
  EXPECT_FALSE(parent.IsCancellationRequested());
  // A parent already cancelled cancels at once.
  CancellationSource late = CancellationSource::CreateLinkedTokenSource({b.Token()});
  EXPECT_TRUE(late.IsCancellationRequested());
}

TEST(CancellationSource, ALinkedSourceLetsGoOfItsParentWhenItGoes) {
  CancellationSource parent;
  // The callback's copy of `marker` is the only owner left after the inner scope, so the probe
  // expires only if the linked state is really destroyed. A parent that kept the linked state
  // alive through its own registration would keep the probe alive too.
  std::weak_ptr<int> probe;
  {
    CancellationSource linked = CancellationSource::CreateLinkedTokenSource({parent.Token()});
    auto marker = std::make_shared<int>(0);
    probe = marker;
    linked.Token().Register([marker] {});
  }
  // The linked state, and with it its callbacks, went with the last handle to it.
  EXPECT_TRUE(probe.expired());
  EXPECT_NO_THROW(parent.Cancel());
}

TEST(CancellationSource, WorksAcrossThreads) {
  CancellationSource source;
  std::thread::id callbackThread;
  source.Token().Register([&] { callbackThread = std::this_thread::get_id(); });
  std::thread worker([&] { source.Cancel(); });
  // The id has to be read before join, because a joined thread reports the default id. The join
  // also orders the worker's write to `callbackThread` before the read below, so no lock is
  // needed.
  std::thread::id workerId = worker.get_id();
  worker.join();
  EXPECT_TRUE(source.Token().IsCancellationRequested());
  EXPECT_EQ(callbackThread, workerId);
}

}  // namespace
}  // namespace Engine
