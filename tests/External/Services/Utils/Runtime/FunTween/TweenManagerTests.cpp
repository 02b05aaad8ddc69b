/*
 * Checks the manager's own arithmetic and events: loops, direction, leftover time, time scale,
 * reactive views, lifetimes and the future for a run's end. Most cases call update or
 * updateWithScaledTime directly, so they choose the exact delta and no engine frame is involved.
 * Playing still registers the manager with the runner, but it moves by itself only in the cases
 * that step frames. Fixture supplies a manager over one float tweener and collects its start and
 * end events.
 */
#include "External/Services/Utils/Runtime/FunTween/TweenManager.hpp"

#include <gtest/gtest.h>

#include "External/Services/Utils/Runtime/FunTween/TweenManagerExts.hpp"
#include "External/Services/Utils/Runtime/FunTween/TweenManagerRunner.hpp"
#include "External/Services/Utils/Runtime/FunTween/TweenTimeline.hpp"
#include "External/Services/Utils/Runtime/Functional/Extensions.Futures.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/DisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableSubscribeOps.hpp"
#include "TestSupport.hpp"
#include "engine/async/CancellationSource.hpp"
#include "engine/core/Transform.hpp"
#include "engine/testing/WorldTest.hpp"

namespace {

using namespace FunTweenTesting;
using ft::TweenManager;
using ft::TweenTime;
using ft::TweenTimeline;
using Loop = TweenManager::Loop;
using Event = ft::TweenCallback::Event;
namespace reactive = Fablet::core::reactive;

using TweenManagerTest = Engine::Testing::WorldTest;

// The tween goes from 0 to duration in duration seconds, so the box shows the timeline's position.
// The callbacks capture this, so a Fixture must stay where it was built and not be copied or
// moved.
struct Fixture {
  std::shared_ptr<Box> box = std::make_shared<Box>();
  std::shared_ptr<TweenManager> manager;
  std::vector<Event> starts, ends;
  std::shared_ptr<reactive::DisposableTracker> tracker = reactive::DisposableTracker::New();

  explicit Fixture(Loop loop, float duration = 1) {
    manager = ft::TweenManagerExts::managed(FloatTweener(box, 0, duration, duration), ft::TweenManagerLifetime::unbounded(),
                                            loop, TweenTime::OnUpdate, 0);
    manager->addOnStartCallback([this](const Event& e) { starts.push_back(e); }, tracker);
    manager->addOnEndCallback([this](const Event& e) { ends.push_back(e); }, tracker);
  }
  // The runner may still hold a manager that was left playing, so the callbacks that point into
  // this object are dropped before its members go.
  ~Fixture() { tracker->Dispose(); }
};

TEST_F(TweenManagerTest, NormalForeverCarriesTheLeftoverAcrossIterations) {
  Fixture f(Loop::forever(Loop::Mode::Normal));
  f.manager->play(true);
  // Two whole iterations use up 2 of the 2.5 seconds, which takes currentIteration from 0 to 2 and
  // leaves 0.5 in the third. Passing from one iteration to the next raises neither an end nor
  // another start.
  f.manager->updateWithScaledTime(2.5f);
  EXPECT_FLOAT_EQ(f.manager->timeline()->timePassed(), 0.5f);
  EXPECT_EQ(f.manager->currentIteration, 2u);
  EXPECT_TRUE(f.ends.empty());
  EXPECT_EQ(f.starts.size(), 1u);
  EXPECT_FLOAT_EQ(f.box->value, 0.5f);
}

TEST_F(TweenManagerTest, SingleYoYoTurnsThenEndsBackwards) {
  Fixture f(Loop::singleYoYo);
  f.manager->play(true);
  // One second reaches the end and the remaining 0.25 is played backwards, so the time is 1 - 0.25
  // = 0.75.
  f.manager->updateWithScaledTime(1.25f);
  EXPECT_FALSE(f.manager->forwards);
  EXPECT_FLOAT_EQ(f.manager->timeline()->timePassed(), 0.75f);
  // Exactly the time left on the way back: the run reaches 0 and ends there, with the event marked
  // as backwards.
  f.manager->updateWithScaledTime(0.75f);
  ASSERT_EQ(f.ends.size(), 1u);
  EXPECT_FALSE(f.ends[0].playingForwards);
  EXPECT_FALSE(f.manager->isPlaying());
  EXPECT_EQ(Loop::foreverYoYo.ToString(), "Loop(YoYo x forever)");
  EXPECT_EQ(Loop::withTimes(3, Loop::Mode::Normal).ToString(), "Loop(Normal x 3)");
}

TEST_F(TweenManagerTest, TinyTimelinesEndOnFirstArrivalWhateverTheLoop) {
  // Looping a zero-length timeline would never use up the delta, and 0.5 seconds over 0.001 would
  // take 500 iterations. Both must stop after one end despite the endless loop.
  for (float duration : {0.0f, 0.001f}) {
    Fixture f(Loop::forever(), duration);
    f.manager->play(true);
    // A zero delta moves nothing, so it must not raise a start.
    f.manager->updateWithScaledTime(0);
    EXPECT_TRUE(f.starts.empty());
    f.manager->updateWithScaledTime(0.5f);
    EXPECT_EQ(f.ends.size(), 1u) << duration;
    EXPECT_FALSE(f.manager->isPlaying());
  }
}

TEST_F(TweenManagerTest, ShouldLoopAndEquality) {
  const Loop three(3, Loop::Mode::Normal);
  // The argument is the zero-based index of the iteration just played: of three, 0 and 1 are
  // followed by another and 2 is the last.
  EXPECT_TRUE(three.shouldLoop(0));
  EXPECT_TRUE(three.shouldLoop(1));
  EXPECT_FALSE(three.shouldLoop(2));
  EXPECT_TRUE(Loop::forever().shouldLoop(100));
  EXPECT_EQ(Loop::single, Loop(1, Loop::Mode::Normal));
  EXPECT_FALSE(Loop::single == Loop::singleYoYo);
}

TEST_F(TweenManagerTest, PlayBackwardsStartsFromTheEndAndResumeBackwardsAtZeroJustEnds) {
  Fixture f(Loop::single);
  // Unlike resume below, play(false) at time 0 first jumps to the end, so there is something to
  // play backwards.
  f.manager->play(false);
  EXPECT_EQ(f.manager->timeline()->timePassed(), 1);
  f.manager->update(0.25f);
  ASSERT_EQ(f.starts.size(), 1u);
  EXPECT_FALSE(f.starts[0].playingForwards);

  Fixture g(Loop::single);
  // Resuming keeps the time at 0, which is already the edge for this direction, so the update
  // raises an end without a start.
  g.manager->resume(false);
  g.manager->update(0.1f);
  EXPECT_TRUE(g.starts.empty());
  ASSERT_EQ(g.ends.size(), 1u);
  EXPECT_FALSE(g.ends[0].playingForwards);
  EXPECT_FALSE(g.manager->isPlaying());
}

TEST_F(TweenManagerTest, PlayAtTheEndRewindsWithoutMovingRelativeTweeners) {
  auto relative = std::make_shared<Box>();
  std::vector<std::string> log;
  auto timeline = TweenTimeline::builder()->insert(0, FloatTweener(relative, 0, 10, 1, true)).insert(0.5f, Recording(log)).build();
  auto manager = TweenManager::New(timeline, ft::TweenManagerLifetime::unbounded());
  // Puts the timeline at its end without playing: the relative tweener adds its full 10, and the
  // callback at 0.5 logs the "+".
  timeline->set_timePassed(1);
  EXPECT_FLOAT_EQ(relative->value, 10);
  manager->play(true);
  EXPECT_EQ(timeline->timePassed(), 0);
  // The rewind passes back over the callback, which logs the "-", but does not take the relative
  // 10 away again. A replay therefore adds to what is there.
  EXPECT_FLOAT_EQ(relative->value, 10);
  EXPECT_EQ(log, (std::vector<std::string>{"+", "-"}));
  // A float argument is a start time, not a direction. Moving from 0 to 0.75 adds 7.5 to the 10
  // already there.
  manager->play(0.75f);
  EXPECT_FLOAT_EQ(relative->value, 17.5f);
  manager->stop();
}

TEST_F(TweenManagerTest, TimescaleAndExceptionsFromUpdate) {
  Fixture f(Loop::single, 2);
  f.manager->timescale = 2;
  f.manager->play(true);
  // The time scale doubles the delta: 0.25 * 2 = 0.5. None means that nothing was thrown.
  EXPECT_TRUE(f.manager->update(0.25f).isNone());
  EXPECT_FLOAT_EQ(f.box->value, 0.5f);

  auto throwing = TweenManager::New(
      TweenTimeline::single(ft::TweenCallback::a([](const Event&) { throw Support::InvalidOperationException("boom"); }), 0.5f),
      ft::TweenManagerLifetime::unbounded());
  ExpectConsoleError(", context=");
  // One second carries the timeline over the callback at 0.5. The exception comes back as the
  // result instead of leaving update.
  auto failure = throwing->update(1, true);
  ASSERT_TRUE(failure.isSome());
  EXPECT_NE(failure.unsafeGet().ToString().find("boom"), std::string::npos);
}

TEST_F(TweenManagerTest, ReactiveViews) {
  Fixture f(Loop::single);
  auto playing = f.manager->isPlayingRx();
  EXPECT_FALSE(playing->value());
  // Two views of the same state, of which only one gets a subscriber. The unwatched one keeps its
  // old value after the update, so a reader that needs the current state must subscribe.
  auto unwatched = f.manager->isNotZeroStateRx();
  auto watched = f.manager->isNotZeroStateRx();
  reactive::ObservableSubscribeOps::Subscribe(watched, f.tracker, [](const bool&) {});
  f.manager->play(true);
  EXPECT_TRUE(playing->value());
  f.manager->update(0.1f);
  EXPECT_TRUE(watched->value());
  EXPECT_FALSE(unwatched->value());
  f.manager->play(false);
  // Two seconds are more than the whole timeline, so the backwards run reaches 0 from wherever it
  // started; that clears the state and stops the manager.
  f.manager->update(2);
  EXPECT_FALSE(watched->value());
  EXPECT_FALSE(playing->value());
}

TEST_F(TweenManagerTest, StopWithoutRunnerCreatesNone) {
  Fixture f(Loop::single);
  f.manager->stop();
  EXPECT_FALSE(ft::TweenManagerRunner::hasActiveInstance());
  f.manager->stopAndResetToStart();
  EXPECT_FALSE(ft::TweenManagerRunner::hasActiveInstance());
}

TEST_F(TweenManagerTest, ManagedFormsAndTrackerDisposal) {
  auto box = std::make_shared<Box>();
  auto element = FloatTweener(box, 0, 1, 1);
  auto delayed = ft::TweenManagerExts::managed(element, ft::TweenManagerLifetime::unbounded(), TweenTime::OnLateUpdate, 0.5f);
  // The 0.5 delay is part of the timeline, so the total is 0.5 + 1. This form takes no loop and
  // falls back to a single run.
  EXPECT_EQ(delayed->timeline()->duration(), 1.5f);
  EXPECT_EQ(delayed->time(), TweenTime::OnLateUpdate);
  EXPECT_EQ(delayed->looping, Loop::single);
  std::shared_ptr<ft::ITweenTimeline> timeline = TweenTimeline::single(element);
  // A ready timeline is used as it is, not wrapped, so the pointers are the same.
  EXPECT_EQ(ft::TweenManagerExts::managed(timeline, ft::TweenManagerLifetime::unbounded(), TweenTime::OnUpdate)->timeline(),
            timeline);

  auto tracker = reactive::DisposableTracker::New();
  auto tracked = ft::TweenManagerExts::managed(element, tracker, Loop::forever(), TweenTime::OnUpdate, 0);
  // The tracker does not become the lifetime, which stays unbounded; disposing the tracker is what
  // stops the manager.
  EXPECT_EQ(tracked->lifetime(), ft::TweenManagerLifetime::unbounded());
  tracked->play(true);
  EXPECT_TRUE(tracked->isPlaying());
  tracker->Dispose();
  EXPECT_FALSE(tracked->isPlaying());
}

TEST_F(TweenManagerTest, PlayToEndCompletesWhenTheRunnerEndsTheRun) {
  Fixture f(Loop::single, 0.1f);
  auto future = Quillon::Services::Functional::Extensions::PlayToEnd(f.manager, true);
  EXPECT_FALSE(future.isCompleted());
  // Nothing here updates the manager by hand, so the future can complete only through the runner's
  // frames.
  StepFrames(10);
  EXPECT_TRUE(future.isCompleted());
  EXPECT_FLOAT_EQ(f.box->value, 0.1f);
}

// A run that never reaches its end leaves its future pending, and its manager, end stream and waiting
// subscriber still go with the manager's last owner: stopped, or dropped by the runner when the object
// its lifetime follows is destroyed.
TEST_F(TweenManagerTest, PlayToEndOfARunAbandonedBeforeItsEndFreesEverythingWithItsOwner) {
  struct Case {
    const char* abandon;
    void (*act)(TweenManager& manager, Engine::GameObject* lifetime);
  };
  for (const Case& c : {Case{"stopped", [](TweenManager& m, Engine::GameObject*) { m.stop(); }},
                        Case{"lifetime destroyed", [](TweenManager&, Engine::GameObject* o) {
                               Engine::Object::DestroyImmediate(o);
                             }}}) {
    SCOPED_TRACE(c.abandon);
    // Weak pointers watch the manager and its end stream without keeping them alive past the block
    // below.
    std::weak_ptr<TweenManager> manager;
    std::weak_ptr<Fablet::core::reactive::IRxObservable2<Event>> onEnd;
    Quillon::Services::Functional::Option<Quillon::Services::Functional::Unit> ended;
    {
      auto box = std::make_shared<Box>();
      Engine::GameObject* lifetime = Engine::GameObject::Create("Lifetime");
      auto played = ft::TweenManagerExts::managed(FloatTweener(box, 0, 10, 10), lifetime, Loop::single,
                                                  TweenTime::OnUpdate, 0);
      auto future = Quillon::Services::Functional::Extensions::PlayToEnd(played, true);
      StepFrames(3);
      c.act(*played, lifetime);
      // Destroying the object does not stop the manager by itself; the runner has to run a pass to
      // notice it and let go of the manager.
      StepFrames(2);
      EXPECT_FALSE(played->isPlaying());
      // The result is copied out because the future goes away with the block, and the check for a
      // pending run comes after it.
      ended = future.value();
      manager = played;
      onEnd = played->onEnd();
    }
    EXPECT_FALSE(ended.isSome());
    // Fails if the runner, or a cycle through the end subscription, still owns the manager once
    // the block's own pointers are gone.
    EXPECT_TRUE(manager.expired());
    EXPECT_TRUE(onEnd.expired()) << "the end stream outlived its manager";
  }
}

TEST_F(TweenManagerTest, LifetimesFollowObjectsAndTokens) {
  Engine::Handle<Engine::GameObject> go = Engine::GameObject::Create("Target");
  ft::TweenManagerLifetime fromObject = go.get();
  ft::TweenManagerLifetime fromComponent = go->transform();
  Engine::CancellationSource source;
  // Combines both conditions: cancelling the token ends this lifetime while the object is still
  // alive.
  auto withToken = ft::TweenManagerLifetime::fromSceneObjectAndToken(
      go, Quillon::Services::Functional::Option<Engine::CancellationToken>::Some(source.Token()));
  EXPECT_TRUE(fromObject.keepRunning()());
  EXPECT_TRUE(withToken.keepRunning()());
  source.Cancel();
  EXPECT_FALSE(withToken.keepRunning()());
  Engine::Object::DestroyImmediate(go.get());
  EXPECT_FALSE(fromObject.keepRunning()());
  EXPECT_FALSE(fromComponent.keepRunning()());
  EXPECT_TRUE(fromObject == fromObject);
  // Lifetimes made from an object and from its own transform differ, although both end when that
  // object is destroyed.
  EXPECT_FALSE(fromObject == fromComponent);
}

}  // namespace
