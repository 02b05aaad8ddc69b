/*
 * Checks the helpers that run callbacks later: next frame, after a delay, every frame or every few
 * seconds, on a fixed step, or as routines and futures. They rely on one hidden helper object,
 * made on first use, whose updates walk a list of due actions and then raise the update event. The
 * tests step the world by hand, 0.02 seconds a step unless told otherwise, so 0.1 seconds is five
 * frames. Most callbacks write to a shared log, often with the frame number, so a single
 * comparison shows what ran, when and in which order.
 */
#include "External/Services/Utils/Runtime/Functional/Async/ASync.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Async/ASyncFixedUpdateHelperBehaviour.hpp"
#include "External/Services/Utils/Runtime/Functional/Async/ASyncHelperBehaviour.hpp"
#include "External/Services/Utils/Runtime/Functional/Async/EngineTimeContexts.hpp"
#include "External/Services/Utils/Runtime/Functional/Async/RoutineExts.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/DisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableSubscribeOps.hpp"
#include "engine/context/ScopedContext.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/scenes/Content.hpp"
#include "engine/scenes/SceneLoading.hpp"
#include "engine/testing/WorldTest.hpp"
#include "support/Exceptions.hpp"

namespace {

using namespace Fablet::core::concurrent;
using Fablet::core::reactive::DisposableTracker;
using Fablet::core::reactive::ObservableSubscribeOps::Subscribe;
using Quillon::Services::Functional::Option;
using Quillon::Services::Functional::Unit;
using Log = std::vector<std::string>;

// Runs a callback in its own update; made before the helper, it updates before the helper does.
class Probe : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Tests", typeName = "Probe";
  // May be empty, and is cleared by a test once the frame of interest is over.
  std::function<void()> onUpdate;
  void Update() override {
    if (onUpdate) onUpdate();
  }
};

class ASyncTest : public Engine::Testing::WorldTest {
 protected:
  void TearDown() override {
    // The subscriptions write to this fixture's log, so they end before the world they listen to
    // is torn down.
    tracker->Dispose();
    WorldTest::TearDown();
  }
  std::function<void()> Logs(std::string entry) {
    return [this, entry] { log.push_back(entry); };
  }
  std::function<void()> LogsFrame(std::string entry) {
    return [this, entry] { log.push_back(entry + " " + std::to_string(Engine::Time::frameCount())); };
  }
  // The true result asks a repeating helper to go on, so only disposing ends such a callback.
  std::function<bool()> LogsAndContinues(std::string entry) {
    return [this, entry] {
      LogsFrame(entry)();
      return true;
    };
  }
  // Logs "update" on every onUpdate event.
  void FollowUpdates() {
    Subscribe(ASync::onUpdate(), tracker, [this](const Unit&) { log.push_back("update"); });
  }

  std::shared_ptr<DisposableTracker> tracker = DisposableTracker::New();
  Log log;
};

TEST_F(ASyncTest, TheHelperIsMadeOnceAndSurvivesSceneLoads) {
  ASyncHelperBehaviour& helper = ASync::behaviour();
  EXPECT_EQ(&helper, &ASync::behaviour());
  // Asking for a stream also goes through the helper, so the count below would show a second one.
  ASync::onUpdate();
  ASync::hasFocus();
  EXPECT_EQ(1u, Engine::Object::FindObjectsOfType<ASyncHelperBehaviour>().size());
  EXPECT_EQ("ASync Helper", helper.gameObject()->name());
  EXPECT_EQ(nullptr, helper.transform()->parent());

  // Handles only watch: they keep neither object alive, so they can tell afterwards which one
  // survived the load.
  Engine::Handle<ASyncHelperBehaviour> handle(&helper);
  Engine::Handle<Engine::GameObject> sceneObject(Engine::GameObject::Create("In the first scene"));
  Engine::Content::current().AddFile("Scenes/Next.scene.json", R"({"format": 1, "objects": []})");
  Engine::SceneManager::LoadScene("Next");
  StepFrames(2);
  ASSERT_EQ("Next", Engine::SceneManager::GetActiveScene().name());
  EXPECT_FALSE(sceneObject.alive());
  EXPECT_TRUE(handle.alive());
  EXPECT_EQ(&helper, &ASync::behaviour());
}

TEST_F(ASyncTest, EveryOperationMakesTheHelperInTheCallItself) {
  const std::vector<std::pair<const char*, std::function<void()>>> operations = {
      {"WithDelayEnumerator",
       [] { ASync::WithDelayEnumerator(Duration(1.0f), [] {}, EngineTimeContexts::playMode); }},
      {"WithDelayFixedUpdate",
       [] { ASync::WithDelayFixedUpdate(Engine::GameObject::Create("Host"), 1.0f, [] {})(); }},
      {"NextFrameEnumerator", [] { ASync::NextFrameEnumerator([] {}); }},
      {"EveryWaitEnumerator", [] { ASync::EveryWaitEnumerator(nullptr, [] { return false; }); }},
      {"RoutineHelper", [] { ASync::RoutineHelper(Engine::GameObject::Create("Host")); }},
  };
  for (const auto& [name, operation] : operations) {
    // Removes the helper left by the previous operation, or by Host setup, so that each operation
    // has to make its own.
    for (auto* helper : Engine::Object::FindObjectsOfType<ASyncHelperBehaviour>())
      Engine::Object::DestroyImmediate(helper->gameObject());
    // Several of these only build an enumerator that nobody starts, yet the helper must exist as
    // soon as the call returns.
    operation();
    EXPECT_EQ(1u, Engine::Object::FindObjectsOfType<ASyncHelperBehaviour>().size()) << name;
  }
}

TEST_F(ASyncTest, ADestroyedHelperIsReplacedAndTakesItsWorkAlong) {
  Engine::Handle<ASyncHelperBehaviour> old(&ASync::behaviour());
  // The action is stored in the old helper's list and goes with it; it is not carried over to the
  // replacement.
  auto lost = ASync::NextFrame(Logs("lost"));
  Engine::Object::Destroy(old->gameObject());
  Step();
  EXPECT_FALSE(old.alive());
  EXPECT_TRUE(ASync::behaviour().alive());
  lost->Dispose();  // the old helper is gone: nothing to cancel
  ASync::NextFrame(Logs("new"));
  StepFrames(2);
  EXPECT_EQ(Log{"new"}, log);
}

TEST_F(ASyncTest, InEditModeTheHelperIsMadeWithAnError) {
  ExpectConsoleError("ASync Helper should not be used in edit mode.");
  Engine::Application::SetEditMode(true);
  ASyncHelperBehaviour& helper = ASync::behaviour();
  // Edit mode is needed only while the helper is made; the checks and the teardown run in normal
  // mode again.
  Engine::Application::SetEditMode(false);
  EXPECT_EQ("ASync Helper", helper.gameObject()->name());
  EXPECT_EQ("Untitled", helper.gameObject()->scene().name()) << "not kept across scene loads";
}

TEST(ASyncWithoutWorld, HelperCreationFailureCarriesTheCause) {
  // Provides a context but no World, so making the helper's game object fails. The failure comes
  // out wrapped, with the cause as inner exception.
  Engine::ScopedContext context;
  try {
    ASync::behaviour();
    FAIL() << "no World, no helper";
  } catch (const Support::Exception& e) {
    EXPECT_EQ("Failed to create ASync Helper! Make sure ASync is initialized from main thread!", e.Message());
    EXPECT_TRUE(e.InnerException());
  }
}

TEST(ASyncAcrossWorlds, AFreshWorldStartsWithoutTheHelper) {
  auto first = Engine::World::Create();
  Engine::Handle<ASyncHelperBehaviour> old(&ASync::behaviour());
  // The first world must be gone before the second is made. A helper remembered across worlds
  // would now point to a destroyed object.
  first.reset();
  auto second = Engine::World::Create();
  EXPECT_TRUE(Engine::Object::FindObjectsOfType<ASyncHelperBehaviour>().empty());
  EXPECT_FALSE(old.alive());
  EXPECT_TRUE(ASync::behaviour().alive());
}

TEST_F(ASyncTest, DueActionsRunInListOrderWithTheLastMovedForwardThenTheUpdateEvent) {
  FollowUpdates();
  ASync::NextFrame(Logs("A"));
  ASync::NextFrame(Logs("B"));
  ASync::NextFrame(Logs("C"));
  Step();
  // Running A leaves a gap that the last entry C fills, so C comes next and B after it. Actions
  // added together therefore don't run in the order they were added.
  EXPECT_EQ((Log{"A", "C", "B", "update"}), log);
}

TEST_F(ASyncTest, AnActionAddedDuringTheWalkThatIsDueRunsInTheSameWalk) {
  FollowUpdates();
  ASync::NextFrame([this] {
    log.push_back("A");
    ASync::AfterXFrames(0, Logs("added"));
  });
  ASync::NextFrame(Logs("B"));
  Step();
  // While A runs, the list is A, B, added. The last entry then takes A's place, which puts it
  // ahead of B.
  EXPECT_EQ((Log{"A", "added", "B", "update"}), log);
}

TEST_F(ASyncTest, AThrowingActionIsLoggedOnceAndTheOthersRun) {
  ExpectConsoleError("action broke");
  FollowUpdates();
  ASync::NextFrame([] { throw std::runtime_error("action broke"); });
  ASync::NextFrame(Logs("B"));
  // Three frames show that the throwing action left the list: one that stayed would log its
  // exception again in frames 2 and 3.
  StepFrames(3);
  EXPECT_EQ((Log{"B", "update", "update", "update"}), log);
  EXPECT_EQ(1, console().Count(Engine::ConsoleLevel::Exception));
}

TEST_F(ASyncTest, FrameActionsRunInTheFrameTheirIndexNames) {
  // Must come before the helper, since the order of creation decides the order of updates within a
  // frame.
  auto* probe = Engine::GameObject::Create("Probe")->AddComponent<Probe>();
  ASync::onLateUpdate();  // the helper exists from here on, after the probe
  Step();  // frame 1
  probe->onUpdate = [this] {
    // Called in frame 2 ahead of the helper's walk: "next" means frame 3, while zero frames is
    // still met by the walk of frame 2.
    ASync::NextFrame(LogsFrame("next, before the helper"));
    ASync::AfterXFrames(0, LogsFrame("now, before the helper"));
  };
  Subscribe(ASync::onLateUpdate(), tracker, [this](const Unit&) {
    // Late updates come after the walk of frame 2, so even an action due in frame 2 has to wait
    // for the walk in frame 3. The check keeps later frames from adding more.
    if (Engine::Time::frameCount() != 2) return;
    ASync::NextFrame(LogsFrame("next, after the helper"));
    ASync::AfterXFrames(0, LogsFrame("now, after the helper"));
  });
  Step();  // frame 2
  probe->onUpdate = nullptr;
  ASync::NextFrame(LogsFrame("next, between frames"));
  // An index that has already passed is not dropped: the action counts as due and runs in the next
  // walk.
  ASync::RunOnMainThread(-5, LogsFrame("past index"));
  StepFrames(2);
  // Only the frame numbers matter here, so sorting takes the order within a frame out of the
  // comparison.
  std::sort(log.begin(), log.end());
  EXPECT_EQ((Log{"next, after the helper 3", "next, before the helper 3", "next, between frames 3",
                 "now, after the helper 3", "now, before the helper 2", "past index 3"}),
            log);
}

TEST_F(ASyncTest, CancellingRemovesExactlyItsOwnEntry) {
  std::function<void()> same = Logs("same");
  // Both entries hold equal actions, so a handle has to find its own entry by something other than
  // the action.
  auto first = ASync::NextFrame(same);
  auto second = ASync::NextFrame(same);
  first->Dispose();
  first->Dispose();
  Step();
  EXPECT_EQ(Log{"same"}, log) << "one of two equal entries cancelled";
  second->Dispose();  // ran already

  // A spent handle of an equal action must not cancel a later one.
  auto later = ASync::NextFrame(same);
  second->Dispose();
  Step();
  EXPECT_EQ((Log{"same", "same"}), log);
}

TEST_F(ASyncTest, CancellingDuringTheWalkNeitherDropsNorRepeatsAnother) {
  auto waiting = ASync::AfterXFrames(5, Logs("waiting"));
  std::shared_ptr<Support::IDisposable> self;
  self = ASync::NextFrame([&] {
    log.push_back("A");
    // Taking this entry out at once could move C into a place the walk has already passed, and C
    // would then be missed.
    waiting->Dispose();  // an entry before this one in the list
    self->Dispose();     // this one, while it runs
  });
  ASync::NextFrame(Logs("B"));
  ASync::NextFrame(Logs("C"));
  StepFrames(8);
  EXPECT_EQ((Log{"A", "C", "B"}), log);
}

TEST_F(ASyncTest, AZeroDelayRunsInsideTheCallExceptInScaledTime) {
  struct Case {
    TimeScale timeScale;
    bool insideTheCall;
  };
  // A zero delay in scaled time still waits for the next step; the other clocks see it as over and
  // call the action before WithDelay returns.
  for (Case c : {Case{TimeScale::Scaled, false}, Case{TimeScale::Realtime, true}, Case{TimeScale::UnscaledTime, true},
                 Case{TimeScale::FixedTime, true}}) {
    bool ran = false;
    ASync::WithDelay(0.0f, [&ran] { ran = true; }, {}, c.timeScale);
    EXPECT_EQ(c.insideTheCall, ran) << Support::Text(c.timeScale);
    Step();
    EXPECT_TRUE(ran) << Support::Text(c.timeScale);
  }
}

TEST_F(ASyncTest, DelaysEndOnTheFrameTheirClockReachesTheSpan) {
  ASync::WithDelay(0.1f, LogsFrame("scaled"));
  ASync::WithDelay(0.1f, LogsFrame("real"), {}, TimeScale::Realtime);
  ASync::WithDelay(Duration(0.1f), LogsFrame("unscaled"), {}, TimeScale::UnscaledTime);
  ASync::WithDelay(Duration(0.1f), LogsFrame("fixed"), EngineTimeContexts::fixedTime);
  // Four steps make 0.08 seconds, so no clock has reached 0.1 yet.
  StepFrames(4);
  EXPECT_TRUE(log.empty());
  Step();
  // All four end in frame 5; the fixed one comes first because fixed steps run ahead of the
  // frame's updates.
  EXPECT_EQ((Log{"fixed 5", "scaled 5", "real 5", "unscaled 5"}), log);
}

TEST_F(ASyncTest, ScaledDelaysStandStillWhileTimeIsFrozen) {
  // Scaled time gains nothing per step from here on, whereas unscaled time still passes 0.1
  // seconds in frame 5.
  Engine::Time::set_timeScale(0);
  ASync::WithDelay(0.1f, Logs("scaled"));
  ASync::WithDelay(0.1f, Logs("unscaled"), {}, TimeScale::UnscaledTime);
  StepFrames(10);
  EXPECT_EQ(Log{"unscaled"}, log);
}

TEST_F(ASyncTest, ADelayOnAHostThatGoesAwayNeverRuns) {
  Engine::Handle<Engine::Behaviour> host(
      Engine::GameObject::Create("Host")->AddComponent<ASyncHelperBehaviourEmpty>());
  auto routine = ASync::WithDelay(0.1f, Logs("hosted"), host);
  Engine::Object::Destroy(host->gameObject());
  StepFrames(10);
  EXPECT_TRUE(log.empty());
  // Nobody is left to resume the routine or to mark it as ended, so a state of Running does not
  // prove that it will go on.
  EXPECT_EQ(RoutineState::Running, routine->state());
  ASync::WithDelay(0.1f, Logs("on the helper"), host);  // a destroyed host means the helper
  StepFrames(5);
  EXPECT_EQ(Log{"on the helper"}, log);
}

TEST_F(ASyncTest, AnUnknownTimeScaleIsAnArgumentError) {
  // The bad value is refused in the call itself, not later when the delay would end.
  EXPECT_THROW(ASync::WithDelay(1.0f, [] {}, {}, static_cast<TimeScale>(7)), Support::ArgumentOutOfRangeException);
}

TEST_F(ASyncTest, DelayFuturesCompleteWithTheirClock) {
  Future<Unit> scaled = ASync::WithDelayFuture(0);
  Future<Unit> real = ASync::WithDelayFuture(0, {}, TimeScale::Realtime);
  EXPECT_FALSE(scaled.isCompleted());
  EXPECT_TRUE(real.isCompleted());
  Step();
  EXPECT_TRUE(scaled.isCompleted());
  Future<Unit> later = ASync::WithDelayFuture(0.5f);
  // 24 steps make 0.48 seconds; the 25th reaches 0.5 and completes the future.
  StepFrames(24);
  EXPECT_FALSE(later.isCompleted());
  Step();
  EXPECT_TRUE(later.isCompleted());
}

TEST_F(ASyncTest, EveryFrameCallsAtOnceThenEachFrameUntilFalseOrDisposed) {
  int calls = 0;
  auto stopsAtOnce = ASync::EveryFrame([&calls] {
    ++calls;
    return false;
  });
  // No step has been made yet, so the first call happened inside EveryFrame, and its false ended
  // the routine there.
  EXPECT_EQ(1, calls);
  EXPECT_EQ(RoutineState::Finished, stopsAtOnce->state());

  int frames = 0;
  // The calls fall at the start, in frame 1 and in frame 2, where the third returns false; the
  // remaining steps add nothing.
  auto routine = ASync::EveryFrame([&frames] { return ++frames < 3; });
  StepFrames(5);
  EXPECT_EQ(3, frames);
  EXPECT_EQ(RoutineState::Finished, routine->state());

  int forever = 0;
  auto disposed = ASync::EveryFrame([&forever] {
    ++forever;
    return true;
  });
  Step();
  disposed->Dispose();
  StepFrames(5);
  EXPECT_EQ(2, forever);
  // Stopped tells a routine that was cancelled from one that ended by itself, which is Finished.
  EXPECT_EQ(RoutineState::Stopped, disposed->state());
}

TEST_F(ASyncTest, EveryFrameOnAnObjectEndsWithTheObject) {
  auto* go = Engine::GameObject::Create("Owner");
  int calls = 0;
  auto routine = ASync::EveryFrame(go, [&calls] {
    ++calls;
    return true;
  });
  // The routine runs on a component added to the object; asking for the helper again must return
  // that component and not add a second one.
  EXPECT_EQ(ASync::RoutineHelper(go), go->GetComponent<ASyncHelperBehaviourEmpty>());
  EXPECT_EQ(1u, go->GetComponents<ASyncHelperBehaviourEmpty>().size());
  Step();
  Engine::Object::Destroy(go);
  StepFrames(3);
  EXPECT_EQ(2, calls) << "at the start and in frame 1; a host pending destruction is not stepped";
}

TEST_F(ASyncTest, EveryXSecondsRepeatsOnRealTime) {
  auto routine = ASync::EveryXSeconds(0.1f, LogsAndContinues("every"));
  ASync::EveryXSecondsWithDelay(0.1f, LogsAndContinues("delayed"));
  EXPECT_EQ(Log{"every 0"}, log);
  StepFrames(10);
  // The plain form calls at once in frame 0, the delayed one only after its first span; from then
  // on both repeat every five frames.
  EXPECT_EQ((Log{"every 0", "every 5", "delayed 5", "every 10", "delayed 10"}), log);
  routine->Dispose();
  StepFrames(10);
  // Five entries so far, plus the delayed ones of frames 15 and 20.
  EXPECT_EQ(7u, log.size()) << "only the delayed one goes on";
}

TEST_F(ASyncTest, TheEveryXSecondsEventFollowsScaledTime) {
  auto first = ASync::EveryXSeconds(0.5f);
  auto later = ASync::EveryXSeconds(0.5f, false);
  Subscribe(first, tracker, [this](const Unit&) { LogsFrame("first")(); });
  Subscribe(later, tracker, [this](const Unit&) { LogsFrame("later")(); });
  // Steps of 0.25 seconds make the 0.5 second span two frames long.
  StepFrames(5, 0.25f);
  // By default the first push comes on the first update and sets the rhythm 1, 3, 5; with false a
  // full span passes first, giving 2 and 4.
  EXPECT_EQ((Log{"first 1", "later 2", "first 3", "later 4", "first 5"}), log);
}

TEST_F(ASyncTest, EveryXSecondsRoutinePushesUntilItsTrackerIsDisposed) {
  auto owner = DisposableTracker::New();
  // The first push happens inside this call, before anyone can subscribe, so the first tick in the
  // log is that of frame 5.
  auto ticks = ASync::EveryXSecondsRoutine(0.1f, owner);
  Subscribe(ticks, tracker, [this](const Unit&) { LogsFrame("tick")(); });
  StepFrames(10);
  EXPECT_EQ((Log{"tick 5", "tick 10"}), log) << "the push inside the call reached nobody";
  owner->Dispose();
  StepFrames(10);
  EXPECT_EQ(2u, log.size());
}

TEST_F(ASyncTest, TrackedUpdateActionsEndByThemselvesOrWithTheirTracker) {
  int calls = 0;
  ASync::OnUpdateTracked([&calls] { return ++calls < 3; }, tracker);
  EXPECT_EQ(1, tracker->trackedCount());
  StepFrames(5);
  EXPECT_EQ(3, calls);
  // An action that ends by returning false also leaves the tracker, so finished work does not pile
  // up there.
  EXPECT_EQ(0, tracker->trackedCount());

  auto owner = DisposableTracker::New();
  ASync::WithDelayTracked(0.1f, LogsFrame("delayed"), owner);
  ASync::WithDelayTracked(0.1f, LogsFrame("cancelled"), tracker);
  tracker->Dispose();
  ASync::WithDelayTracked(0, Logs("at once"), owner);
  // The zero delay ran inside its call and is not tracked; the one counted is the 0.1 second
  // delay.
  EXPECT_EQ(1, owner->trackedCount());
  StepFrames(10);
  EXPECT_EQ((Log{"at once", "delayed 10"}), log) << "0.1 s after the call at frame 5";
  EXPECT_EQ(0, owner->trackedCount());
}

TEST_F(ASyncTest, FixedStepDelays) {
  auto* go = Engine::GameObject::Create("Owner");
  // With nothing left to wait for, a cancel function still comes back, so callers can call it
  // without a check.
  auto noCancel = ASync::WithDelayFixedUpdate(go, 0, Logs("at once"));
  EXPECT_EQ(Log{"at once"}, log);
  noCancel();
  ASync::WithDelayFixedUpdate(go, Engine::Time::fixedDeltaTime(), LogsFrame("one step"));
  // 0.06 seconds is three fixed steps of 0.02; cancelling after the first step leaves its twin
  // with the same delay untouched.
  auto cancel = ASync::WithDelayFixedUpdate(go, 0.06f, LogsFrame("cancelled"));
  ASync::WithDelayFixedUpdate(go, 0.06f, LogsFrame("three steps"));
  Step();
  cancel();
  StepFrames(4);
  EXPECT_EQ((Log{"at once", "one step 1", "three steps 3"}), log);
  // The component that counts the steps leaves the object when no delay is left on it.
  EXPECT_EQ(nullptr, go->GetComponent<ASyncFixedUpdateHelperBehaviour>());
}

TEST_F(ASyncTest, AThrowingFixedStepActionRunsOnce) {
  ExpectConsoleError("fixed broke");
  int calls = 0;
  ASync::WithDelayFixedUpdate(Engine::GameObject::Create("Owner"), 0.02f, [&calls] {
    ++calls;
    throw std::runtime_error("fixed broke");
  });
  // The second and third step would call the action again if the throw kept it from being removed.
  StepFrames(3);
  EXPECT_EQ(1, calls);
}

TEST_F(ASyncTest, ApplicationNoticesReachTheirStreams) {
  Subscribe(ASync::onAppPause(), tracker, [this](const bool& paused) { log.push_back(paused ? "paused" : "resumed"); });
  // Subscribing passes on the current state at once, which gives the first "focus" in the log
  // before anything has changed.
  Subscribe(ASync::hasFocus(), tracker, [this](const bool& focused) { log.push_back(focused ? "focus" : "no focus"); });
  Subscribe(ASync::onLateUpdate(), tracker, [this](const Unit&) { log.push_back("late"); });
  Subscribe(ASync::onAppQuit(), tracker, [this](const Unit&) { log.push_back("quit"); });
  EnterBackground();
  ReturnToForeground();
  world().SetFocus(true);  // no change, no event
  Step();
  Engine::Application::Quit();
  Step();
  // Quit is only a request: the frame after it still gets its late update, and "quit" follows
  // that.
  EXPECT_EQ((Log{"focus", "no focus", "paused", "resumed", "focus", "late", "late", "quit"}), log);
}

TEST_F(ASyncTest, StartRoutineForAPromiseCompletesItsFuture) {
  Future<int> future = ASync::StartRoutine<int>([](const std::shared_ptr<Promise<int>>& promise) {
    // The promise is passed as a parameter because a coroutine copies its parameters into its own
    // frame. A capture would live in the lambda object, which is gone by the time the routine
    // resumes after the yield.
    return [](std::shared_ptr<Promise<int>> p) -> Engine::Routine {
      co_yield nullptr;
      p->Complete(7);
    }(promise);
  });
  EXPECT_FALSE(future.isCompleted());
  Step();
  EXPECT_EQ(Option<int>::Some(7), future.value());
}

// The log is only pointed to, so it must live until the routine has ended or been stopped.
Engine::Routine TwoFrames(Log* log) {
  log->push_back("inner 1");
  co_yield nullptr;
  log->push_back("inner 2");
}

TEST_F(ASyncTest, EnumeratorHelpers) {
  ASync::StartRoutine(ASync::AfterThis(std::make_shared<Engine::Routine>(TwoFrames(&log)), LogsFrame("after")));
  ASync::StartRoutine(ASync::NextFrameEnumerator(LogsFrame("next")));
  auto every = ASync::StartRoutine(ASync::EveryFrameEnumerator(LogsFrame("every")));
  Step();
  every->Dispose();
  StepFrames(3);
  // The wrapped routine ends in frame 1 and its follow-up runs in that same frame. Within a frame
  // the entries follow the order in which the routines were started.
  EXPECT_EQ((Log{"inner 1", "every 0", "inner 2", "after 1", "next 1", "every 1"}), log);
}

TEST_F(ASyncTest, OverNWaitInstructionsYieldsAfterEachChunk) {
  struct Case {
    int32_t n;
    Log expected;
  };
  const std::vector<int> elements{10, 11, 12, 13, 14, 15};
  for (const Case& c : {Case{3, {"10 0", "11 1", "12 1", "13 2", "14 2", "15 3"}},
                        Case{0, {"10 0", "11 1", "12 1", "13 1", "14 1", "15 1"}},
                        Case{10, {"10 0", "11 1", "12 1", "13 1", "14 1", "15 1"}}}) {
    log.clear();
    // The frame count runs on from case to case, so frames are logged relative to the start of
    // each.
    int32_t start = Engine::Time::frameCount();
    // With n = 3 the six elements form chunks of 2 and a wait follows indexes 0, 2 and 4, so the
    // first element stands alone. With n = 0 or 10 the only wait is after the first element.
    ASync::StartRoutine(ASync::OverNWaitInstructions(elements, c.n, [&](const int& e, int32_t) {
      log.push_back(std::to_string(e) + " " + std::to_string(Engine::Time::frameCount() - start));
    }));
    // Enough frames for the longest case, so no routine is still running when the next case clears
    // the log.
    StepFrames(4);
    EXPECT_EQ(c.expected, log) << "n = " << c.n;
  }
}

TEST_F(ASyncTest, InAsyncSeqRunsOneElementAfterAnother) {
  std::vector<std::shared_ptr<Promise<int>>> promises;
  Log started;
  auto latest = ASync::InAsyncSeq(Support::Seq<int>::Of({1, 2, 3}), [&](const int& e) {
    started.push_back(std::to_string(e));
    // This element stores no promise, so promises[1] below belongs to element 3.
    if (e == 2) return Future<>::Successful(20);
    std::shared_ptr<Promise<int>> promise;
    Future<int> future = Future<>::Async(promise);
    promises.push_back(promise);
    return future;
  });
  EXPECT_EQ(Log{"1"}, started);
  EXPECT_EQ(Option<int>::None, latest->value());
  promises[0]->Complete(10);
  EXPECT_EQ((Log{"1", "2", "3"}), started) << "the complete future of 2 goes on inside the call";
  // The 10 of the first element was replaced by 20 within the same call, so the stream shows only
  // the newest result.
  EXPECT_EQ(Option<int>::Some(20), latest->value());
  promises[1]->Complete(30);
  EXPECT_EQ(Option<int>::Some(30), latest->value());
}

}  // namespace
