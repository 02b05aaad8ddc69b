/*
 * Runs managers through engine frames and checks how the runner takes them in, advances them and
 * lets them go. Playing or resuming a manager registers it with the runner, a frame step then
 * advances it, and the checks read the Box, isPlaying and the runner's onUpdate set. Several cases
 * change that set from inside a callback, while the runner is in the middle of its pass. The
 * others cover clocks and phases, exceptions, ended lifetimes, edit mode and allocations.
 */
#include "External/Services/Utils/Runtime/FunTween/TweenManagerRunner.hpp"

#include <gtest/gtest.h>

#include "External/Services/Utils/Runtime/FunTween/TweenManager.hpp"
#include "External/Services/Utils/Runtime/FunTween/TweenTimeline.hpp"
#include "TestSupport.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/testing/WorldTest.hpp"
#include "tests/common/AllocationCounter.hpp"

namespace {

using namespace FunTweenTesting;
using ft::TweenManager;
using ft::TweenManagerRunner;
using ft::TweenTime;
using ft::TweenTimeline;
using TestCommon::AllocationCounter;
using Event = ft::TweenCallback::Event;

using TweenManagerRunnerTest = Engine::Testing::WorldTest;

// The tween goes from 0 to duration in duration seconds, so the box value equals the time played:
// a manager of duration 10 reads 0.1 after a 0.1 step.
std::shared_ptr<TweenManager> Manager(const std::shared_ptr<Box>& box, float duration = 1,
                                      TweenTime time = TweenTime::OnUpdate,
                                      ft::TweenManagerLifetime lifetime = ft::TweenManagerLifetime::unbounded()) {
  return TweenManager::New(TweenTimeline::single(FloatTweener(box, 0, duration, duration)), std::move(lifetime), time);
}

TEST_F(TweenManagerRunnerTest, TheFirstResumeMakesTheSurvivingRunnerObject) {
  EXPECT_EQ(Engine::GameObject::Find("TweenManagerRunner"), nullptr);
  auto box = std::make_shared<Box>();
  auto manager = Manager(box);
  // Stopping a manager that never ran must not create the runner, so the lookup by name still
  // finds nothing.
  manager->stop();
  EXPECT_EQ(Engine::GameObject::Find("TweenManagerRunner"), nullptr);
  manager->play(true);
  ASSERT_NE(Engine::GameObject::Find("TweenManagerRunner"), nullptr);
  EXPECT_TRUE(TweenManagerRunner::hasActiveInstance());
  EXPECT_EQ(&TweenManagerRunner::instance(), &TweenManagerRunner::instance());
  Step(0.25f);
  EXPECT_FLOAT_EQ(box->value, 0.25f);
}

TEST_F(TweenManagerRunnerTest, EachTimeUsesItsClockAndPhase) {
  auto scaled = std::make_shared<Box>(), unscaled = std::make_shared<Box>(), late = std::make_shared<Box>(),
       fixed = std::make_shared<Box>();
  // The returned pointers are dropped at once, so these four managers advance only if the runner
  // keeps them alive.
  Manager(scaled, 10)->play(true);
  Manager(unscaled, 10, TweenTime::OnUpdateUnscaled)->play(true);
  Manager(late, 10, TweenTime::OnLateUpdateUnscaled)->play(true);
  Manager(fixed, 10, TweenTime::OnFixedUpdate)->play(true);
  // With the scale at 0 the scaled manager gets a delta of 0, while both unscaled ones still move
  // by 0.1.
  Engine::Time::set_timeScale(0);
  Step(0.1f);
  EXPECT_FLOAT_EQ(scaled->value, 0);
  EXPECT_FLOAT_EQ(unscaled->value, 0.1f);
  EXPECT_FLOAT_EQ(late->value, 0.1f);
  Engine::Time::set_timeScale(1);
  StepSeconds(1);
  // Fixed updates come in whole steps, so the value may be slightly off 1 after a second; hence
  // the tolerance.
  EXPECT_NEAR(fixed->value, 1, 0.05f);
  // The pause flag is static state reached through a reference, so it is set back at the end of
  // the test rather than left on for later ones.
  TweenManagerRunner::pauseUpdates() = true;
  const float before = scaled->value;
  Step(0.1f);
  EXPECT_FLOAT_EQ(scaled->value, before);
  EXPECT_GT(late->value, 1);
  TweenManagerRunner::pauseUpdates() = false;
}

TEST_F(TweenManagerRunnerTest, AManagerStoppingItselfInOnEndLeavesOnceAtThePassEnd) {
  auto box = std::make_shared<Box>();
  auto manager = Manager(box, 0.1f);
  auto tracker = Fablet::core::reactive::DisposableTracker::New();
  int ends = 0;
  manager->addOnEndCallback(
      [&](const Event&) {
        ++ends;
        manager->stop();
        // The manager has already stopped here but is still in the set: removal waits for the end
        // of the pass, so the set does not shrink while it is being walked.
        EXPECT_TRUE(TweenManagerRunner::instance().onUpdate().contains(*manager));
      },
      tracker);
  manager->play(true);
  Step(0.2f);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(manager->isPlaying());
  EXPECT_FALSE(TweenManagerRunner::instance().onUpdate().contains(*manager));
  // A further frame shows that the finished manager is not advanced again and reports no second
  // end.
  Step(0.2f);
  EXPECT_EQ(ends, 1);
  tracker->Dispose();
}

TEST_F(TweenManagerRunnerTest, StopAndResumeWithinAPassKeepsRunning) {
  auto box = std::make_shared<Box>();
  auto manager = Manager(box, 10);
  // The callback sits at 0.05, so it fires inside the first 0.1 frame. The resume has to cancel
  // the leave that the stop asked for, or the manager would drop out when the pass ends.
  auto trigger = TweenManager::New(TweenTimeline::single(ft::TweenCallback::a([&](const Event&) {
                                     manager->stop();
                                     manager->resume();
                                   }),
                                                         0.05f),
                                   ft::TweenManagerLifetime::unbounded());
  manager->play(true);
  trigger->play(true);
  Step(0.1f);
  Step(0.1f);
  EXPECT_TRUE(manager->isPlaying());
  // Two frames of 0.1 give 0.2, so the stop and resume neither lost a step nor added one.
  EXPECT_FLOAT_EQ(box->value, 0.2f);
}

TEST_F(TweenManagerRunnerTest, LeavingManagersKeepTheOthersOnTheirOwnTargets) {
  std::vector<std::shared_ptr<Box>> boxes;
  std::vector<std::shared_ptr<TweenManager>> managers;
  for (int i = 0; i < 12; ++i) {
    boxes.push_back(std::make_shared<Box>());
    // Durations run from 10 to 21 seconds, far beyond the three short frames, so no manager leaves
    // by reaching its end.
    managers.push_back(Manager(boxes.back(), 10 + static_cast<float>(i)));
    managers.back()->play(true);
  }
  Step(0.1f);
  managers[0]->stop();  // the last one takes its place
  managers[5]->stop();
  Step(0.1f);
  managers[0]->play(true);  // joins at the end, from its start
  Step(0.1f);
  auto& set = TweenManagerRunner::instance().onUpdate();
  // Twelve joined, two left and one came back: 12 - 2 + 1 = 11.
  EXPECT_EQ(set.count(), 11);
  for (int i = 0; i < 12; ++i) {
    // Manager 0 restarted and got only the last frame, manager 5 got only the first, and the rest
    // got all three. A manager paired with the wrong target after the swap would show up here.
    const float expected = i == 0 ? 0.1f : i == 5 ? 0.1f : 0.3f;
    EXPECT_FLOAT_EQ(boxes[static_cast<size_t>(i)]->value, expected) << i;
  }
}

TEST_F(TweenManagerRunnerTest, ResumedDuringAPassGetsItsStateNowAndAdvancesNextPass) {
  auto box = std::make_shared<Box>();
  auto late = TweenManager::New(TweenTimeline::single(FloatTweener(box, 5, 6, 1)), ft::TweenManagerLifetime::unbounded());
  auto trigger = TweenManager::New(TweenTimeline::single(ft::TweenCallback::a([&](const Event&) { late->resume(); }), 0.05f),
                                   ft::TweenManagerLifetime::unbounded());
  trigger->play(true);
  Step(0.1f);
  // The resume applies the state at time 0 immediately, which gives 5. Had the manager also
  // advanced in this pass, the box would read 5.1.
  EXPECT_FLOAT_EQ(box->value, 5);
  EXPECT_TRUE(TweenManagerRunner::instance().onUpdate().contains(*late));
  Step(0.25f);
  EXPECT_FLOAT_EQ(box->value, 5.25f);
}

TEST_F(TweenManagerRunnerTest, AThrowingManagerIsLoggedAndDroppedWhileOthersGoOn) {
  auto box = std::make_shared<Box>();
  auto good = Manager(box, 10);
  auto bad = TweenManager::New(
      TweenTimeline::single(ft::TweenCallback::a([](const Event&) { throw Support::InvalidOperationException("boom"); }), 0.05f),
      ft::TweenManagerLifetime::unbounded());
  // The throwing manager joins first, so the good one still has to be advanced after the
  // exception.
  bad->play(true);
  good->play(true);
  ExpectConsoleError("Tween stopped, because it threw an exception. Context: \n");
  Step(0.1f);
  EXPECT_FALSE(bad->isPlaying());
  EXPECT_FALSE(TweenManagerRunner::instance().onUpdate().contains(*bad));
  EXPECT_FLOAT_EQ(box->value, 0.1f);
}

TEST_F(TweenManagerRunnerTest, EndedLifetimeOrDestroyedParentDropsTheManager) {
  auto box = std::make_shared<Box>();
  Engine::Handle<Engine::GameObject> owner = Engine::GameObject::Create("Owner");
  auto bounded = Manager(box, 10, TweenTime::OnUpdate, owner.get());
  // This lifetime is unbounded, so only the destroyed parent component can end the manager; the
  // one above depends on its lifetime alone.
  auto parented = TweenManager::New(TweenTimeline::single(FloatTweener(std::make_shared<Box>(), 0, 1, 1)),
                                    ft::TweenManagerLifetime::unbounded(), TweenTime::OnUpdate, TweenManager::Loop::single,
                                    nullptr,
                                    Quillon::Services::Functional::Option<Engine::Handle<Engine::Component>>::Some(
                                        Engine::Handle<Engine::Component>(owner->transform())));
  bounded->play(true);
  parented->play(true);
  Step(0.1f);
  Engine::Object::DestroyImmediate(owner.get());
  Step(0.1f);
  EXPECT_FALSE(bounded->isPlaying());
  EXPECT_FALSE(parented->isPlaying());
  // The value stays at the first frame's 0.1, so the manager was dropped before it could advance
  // in the second.
  EXPECT_FLOAT_EQ(box->value, 0.1f);
}

TEST_F(TweenManagerRunnerTest, FailingStateApplicationIsLoggedAndNotRegistered) {
  int calls = 0;
  // Offers itself as the state applier and then throws from it, so the failure comes while play is
  // still starting the manager, before any frame runs.
  struct Failing final : ft::TweenTimelineElement, ft::IApplyStateAt {
    float duration() const override { return 1; }
    void setRelativeTimePassed(float, float, bool, bool, bool, bool) override {}
    bool asApplyStateAt(ft::IApplyStateAt*& applier) override {
      applier = this;
      return true;
    }
    void applyStateAt(float) override { throw Support::InvalidOperationException("no state"); }
  };
  (void)calls;
  auto manager = TweenManager::New(TweenTimeline::single(std::make_shared<Failing>()), ft::TweenManagerLifetime::unbounded());
  ExpectConsoleError("Error trying to apply state at \n");
  manager->play(true);
  EXPECT_FALSE(manager->isPlaying());
  EXPECT_FALSE(TweenManagerRunner::instance().onUpdate().contains(*manager));
}

TEST_F(TweenManagerRunnerTest, EditModeRefusesToCreateTheRunner) {
  Engine::Application::SetEditMode(true);
  EXPECT_THROW(TweenManagerRunner::instance(), Support::InvalidOperationException);
  Engine::Application::SetEditMode(false);
  // Edit mode is already off here, so this shows that the refused call left no instance behind.
  EXPECT_FALSE(TweenManagerRunner::hasActiveInstance());
}

TEST_F(TweenManagerRunnerTest, PlayAndResumeOfAnExistingManagerAllocateNothing) {
  auto box = std::make_shared<Box>();
  auto manager = Manager(box, 10);
  // This first round creates the runner and lets its storage grow, so the counter below sees only
  // the cost of repeated plays and resumes.
  manager->play(true);
  manager->stop();
  manager->resume();
  manager->stop();
  AllocationCounter counter;
  manager->play(true);
  manager->stop();
  manager->resume();
  EXPECT_EQ(counter.count(), 0);
}

}  // namespace

