/*
 * Runs small coroutine bodies through EngineRoutine in a simulated world and checks what they log,
 * the state they reach and what their end handlers are told. Starting a body runs it up to its
 * first real wait inside the call; from then on it moves when a test steps the world. Bodies write
 * to the fixture's log through a pointer and handlers push to its list of ends, so the two
 * together show what ran and how it ended. An end reads true for Finished and false for Stopped,
 * and the futures and subscriptions made from a routine carry that same flag.
 */
#include "External/Services/Utils/Runtime/Functional/Async/EngineRoutine.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Async/ASyncHelperBehaviourEmpty.hpp"
#include "External/Services/Utils/Runtime/Functional/Async/ReusableRealtimeWait.hpp"
#include "External/Services/Utils/Runtime/Functional/Async/ReusableUnscaledWait.hpp"
#include "External/Services/Utils/Runtime/Functional/Async/RoutineExts.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/Subscription.hpp"
#include "engine/console/ConsoleLevel.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/testing/WorldTest.hpp"

namespace {

using namespace Fablet::core::concurrent;
using Log = std::vector<std::string>;
using Quillon::Services::Functional::Option;

class EngineRoutineTest : public Engine::Testing::WorldTest {
 protected:
  // Makes a new object per call, so destroying one host leaves routines started on another alone.
  Engine::Behaviour* MakeHost() { return Engine::GameObject::Create("Host")->AddComponent<ASyncHelperBehaviourEmpty>(); }
  std::shared_ptr<EngineRoutine> Start(Engine::Routine body) { return EngineRoutine::New(MakeHost(), std::move(body)); }
  // Records every end notice.
  RoutineFinishedOrStopped Recording() {
    // Handlers from two calls behave alike but do not count as the same handler for
    // RemoveOnFinish. They capture the fixture and must not outlive it.
    return [this](bool finished) { ends.push_back(finished); };
  }

  Log log;
  // Holds one entry per handler call, in call order, so its size also shows a handler that ran
  // twice or not at all.
  std::vector<bool> ends;
};

// Has no wait at all; the co_return is what makes this function a coroutine.
Engine::Routine Ends(Log* log) {
  log->push_back("innermost");
  co_return;
}
Engine::Routine Middle(Log* log) { co_yield Ends(log); }
Engine::Routine Outer(Log* log) {
  log->push_back("a");
  co_yield Middle(log);
  log->push_back("b");
  // A null yield is a wait of one frame, so "c" needs a further step.
  co_yield nullptr;
  log->push_back("c");
}

TEST_F(EngineRoutineTest, NestedEnumeratorsRunWithinTheStepThatYieldsThem) {
  auto routine = Start(Outer(&log));
  // Outer logs "a" and yields Middle, which yields Ends; that logs "innermost", both nested bodies
  // run out, and Outer goes on to "b", all before Start returns.
  EXPECT_EQ((Log{"a", "innermost", "b"}), log);
  EXPECT_EQ(RoutineState::Running, routine->state());
  Step();
  EXPECT_EQ((Log{"a", "innermost", "b", "c"}), log);
  EXPECT_EQ(RoutineState::Finished, routine->state());
}

Engine::Routine YieldsNumber(Log* log) {
  // An int is no kind of wait the routine knows, so it warns and treats the value like a one-frame
  // wait.
  co_yield 42;
  log->push_back("after");
}

TEST_F(EngineRoutineTest, AnUnknownYieldIsReportedAndWaitsAFrame) {
  auto routine = Start(YieldsNumber(&log));
  EXPECT_TRUE(console().Contains(Engine::ConsoleLevel::Warning, "1: Engine.Routine yielding unknown System.Int32"));
  EXPECT_TRUE(log.empty());
  Step();
  EXPECT_EQ(Log{"after"}, log);
}

Engine::Routine WaitsTenSeconds(Log* log) {
  co_yield Engine::WaitForSeconds(10);
  log->push_back("after wait");
}

TEST_F(EngineRoutineTest, StopTakesEffectAtTheNextStepAfterThePlatformWait) {
  auto routine = Start(WaitsTenSeconds(&log));
  routine->AddOnFinish(Recording());
  // Stop is a request that the routine looks at when its body is next due. It does not cut the
  // platform wait short.
  routine->Stop();
  // At 9.9 s the 10 s wait is still pending, so nothing has ended; the next 0.2 s passes 10 s and
  // the stop is seen there.
  StepSeconds(9.9f);
  EXPECT_EQ(RoutineState::Running, routine->state());
  EXPECT_TRUE(ends.empty());
  StepSeconds(0.2f);
  EXPECT_EQ(RoutineState::Stopped, routine->state());
  EXPECT_EQ(std::vector<bool>{false}, ends);
  EXPECT_TRUE(log.empty()) << "the body does not go on after a stop";
}

// The routine does not exist yet when its body is created, so the body gets a shared slot that the
// test fills once Start returns.
Engine::Routine StopsItselfLast(std::shared_ptr<std::shared_ptr<EngineRoutine>> self) {
  // This wait lets Start return and fill the slot. Without it the body would call Stop through a
  // null pointer.
  co_yield nullptr;
  (*self)->Stop();
}

TEST_F(EngineRoutineTest, AStopDuringTheLastStepEndsStopped) {
  auto self = std::make_shared<std::shared_ptr<EngineRoutine>>();
  *self = Start(StopsItselfLast(self));
  (*self)->AddOnFinish(Recording());
  Step();
  // The body ran to its end in this step, yet a stop asked for on the way counts for more than
  // running out.
  EXPECT_EQ(RoutineState::Stopped, (*self)->state());
  EXPECT_EQ(std::vector<bool>{false}, ends);
}

// The shortest body that is still running when Start returns, which leaves time to add handlers
// before the end.
Engine::Routine OneFrame() { co_yield nullptr; }

TEST_F(EngineRoutineTest, HandlersRunOnceAtTheEndAndAtOnceAfterIt) {
  auto routine = Start(OneFrame());
  routine->AddOnFinish(Recording());
  // Kept in a variable because removal needs the very handler that was added.
  RoutineFinishedOrStopped removed = Recording();
  routine->AddOnFinish(removed);
  routine->RemoveOnFinish(removed);
  routine->RemoveOnFinish(Recording());  // never added: ignored
  Step();
  // Two handlers were added and one withdrawn, so a single true is left.
  EXPECT_EQ(std::vector<bool>{true}, ends);
  routine->AddOnFinish(Recording());
  EXPECT_EQ((std::vector<bool>{true, true}), ends) << "called at once, not kept";
  Step();
  EXPECT_EQ(2u, ends.size());

  auto stopped = Start(OneFrame());
  // Dispose works as a stop here: after the next step the routine has ended, and a handler added
  // then is told false at once.
  stopped->Dispose();
  Step();
  stopped->AddOnFinish(Recording());
  EXPECT_EQ(false, ends.back());
}

TEST_F(EngineRoutineTest, ToFutureAndOnCompleteFollowTheEnd) {
  auto finished = Start(OneFrame());
  auto stopped = Start(OneFrame());
  Future<bool> finishedFuture = RoutineExts::ToFuture(finished);
  Future<bool> stoppedFuture = RoutineExts::ToFuture2(stopped);
  auto subscription = RoutineExts::OnComplete(stopped, Recording());
  auto withdrawn = RoutineExts::OnComplete(finished, Recording());
  // True means a pending handler was really taken off.
  EXPECT_TRUE(withdrawn->Unsubscribe());
  RoutineExts::Stop(stopped);
  // The stop has been asked for, but no step has run, so neither routine has ended yet.
  EXPECT_FALSE(finishedFuture.isCompleted());
  Step();
  EXPECT_EQ(Option<bool>::Some(true), finishedFuture.value());
  EXPECT_EQ(Option<bool>::Some(false), stoppedFuture.value());
  EXPECT_EQ(std::vector<bool>{false}, ends) << "the withdrawn handler does not run";
  // IsFinished is true for a stopped routine as well: it asks whether the routine has ended, not
  // whether its state is Finished.
  EXPECT_TRUE(RoutineExts::IsFinished(stopped));
  EXPECT_FALSE(RoutineExts::IsRunning(finished));

  EXPECT_EQ(Option<bool>::Some(true), RoutineExts::ToFuture(finished).value()) << "complete at once";
  // The routine has already ended, so the handler runs inside the call and there is nothing to
  // withdraw. The shared Empty subscription comes back, and its Unsubscribe gives false.
  auto late = RoutineExts::OnComplete(finished, Recording());
  EXPECT_EQ(true, ends.back());
  EXPECT_EQ(Fablet::core::reactive::Subscription::Empty, late);
  EXPECT_FALSE(late->Unsubscribe());
}

Engine::Routine ThrowsAfterAFrame(Log* log) {
  // Holds the throw back for a frame, so the waiter and the future can attach first.
  co_yield nullptr;
  log->push_back("throwing");
  throw std::runtime_error("routine broke");
}
Engine::Routine WaitsFor(std::shared_ptr<EngineRoutine> other, Log* log) {
  // Yielding another routine waits until it ends, whether it finishes or stops.
  co_yield other;
  log->push_back("released");
}

TEST_F(EngineRoutineTest, AThrowingRoutineEndsStoppedAndReleasesItsWaiters) {
  // The exception goes to the console and does not come out of Step.
  ExpectConsoleError("routine broke");
  auto failing = Start(ThrowsAfterAFrame(&log));
  auto waiter = Start(WaitsFor(failing, &log));
  Future<bool> end = RoutineExts::ToFuture(failing);
  Step();
  EXPECT_EQ(RoutineState::Stopped, failing->state());
  EXPECT_EQ(Option<bool>::Some(false), end.value());
  // The waiter started later, so it is tested later in the same routine phase.
  EXPECT_EQ((Log{"throwing", "released"}), log);
  EXPECT_EQ(RoutineState::Finished, waiter->state());
}

TEST_F(EngineRoutineTest, ARoutineWhoseHostGoesAwayStaysRunning) {
  Engine::Behaviour* host = MakeHost();
  auto routine = EngineRoutine::New(host, WaitsTenSeconds(&log));
  routine->AddOnFinish(Recording());
  // Without its host the routine is no longer advanced. That is not an end: no handler is told,
  // and another routine waiting on this one would keep waiting.
  Engine::Object::Destroy(host->gameObject());
  StepSeconds(11);
  EXPECT_EQ(RoutineState::Running, routine->state());
  EXPECT_TRUE(routine->keepWaiting());
  EXPECT_TRUE(ends.empty());
  EXPECT_TRUE(log.empty());
}

TEST_F(EngineRoutineTest, OutsidePlayModeNothingStarts) {
  // Edit mode covers just the start. The later frames run in play mode, so they would show a
  // routine that had merely been put off; even "a", logged before the first wait, never comes.
  Engine::Application::SetEditMode(true);
  auto routine = Start(Outer(&log));
  Engine::Application::SetEditMode(false);
  StepFrames(2);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(RoutineState::Running, routine->state());
}

TEST_F(EngineRoutineTest, ANullHostThrows) {
  EXPECT_THROW(EngineRoutine::New(nullptr, OneFrame()), Engine::MissingReferenceError);
}

// Yields one wait object twice. If it did not rearm, the second entry would carry the same frame
// number as the first.
Engine::Routine WaitsTwice(std::shared_ptr<Engine::IEnumerator> wait, Log* log) {
  co_yield wait;
  log->push_back("first " + std::to_string(Engine::Time::frameCount()));
  co_yield wait;
  log->push_back("second " + std::to_string(Engine::Time::frameCount()));
}

TEST_F(EngineRoutineTest, AReusableWaitRearmsForEachUse) {
  // The returned routines are dropped at once, and they still run to their end.
  Start(WaitsTwice(std::make_shared<ReusableRealtimeWait>(0.1f), &log));
  Start(WaitsTwice(std::make_shared<ReusableUnscaledWait>(0.1f), &log));
  Start(WaitsTwice(std::make_shared<ReusableRealtimeWait>(0), &log));
  EXPECT_EQ((Log{"first 0", "second 0"}), log) << "a wait of 0 s ends in the step that yields it";
  StepFrames(10);
  // A frame is 0.02 s, so 0.1 s takes 5 frames: the waits end at frame 5, rearm there and end
  // again at frame 10.
  EXPECT_EQ((Log{"first 0", "second 0", "first 5", "first 5", "second 10", "second 10"}), log);
}

TEST_F(EngineRoutineTest, ARoutineIsAWaitThatLastsWhileItRuns) {
  auto inner = Start(WaitsTenSeconds(&log));
  auto outer = Start(WaitsFor(inner, &log));
  StepSeconds(9.9f);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(RoutineState::Running, outer->state());
  // Passes 10 s in total. The inner routine started first, so it logs and ends before the outer
  // one is tested in the same step.
  StepSeconds(0.2f);
  EXPECT_EQ((Log{"after wait", "released"}), log);
}

}  // namespace
