/*
 * Drives a TweenAdaptive runner on one object through simulated frames and checks how the object
 * moves, turns and scales. A command is built by taking an entity from New, giving it a target and
 * a time with Set, returning to the runner with Next and starting with Go; the frames after that
 * do the work in the late update. The runner keeps one entity per kind, so a second New of that
 * kind changes the existing one. Entities and runner take callbacks of their own, which the tests
 * count separately.
 */
#include "External/Services/Utils/Runtime/TweenAdaptive.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "External/Services/Utils/Runtime/LocalPositionTA.hpp"
#include "External/Services/Utils/Runtime/LocalRotationTA.hpp"
#include "External/Services/Utils/Runtime/LocalScaleTA.hpp"
#include "External/Services/Utils/Runtime/PositionTA.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/testing/WorldTest.hpp"
#include "support/Exceptions.hpp"
#include "tests/common/AllocationCounter.hpp"

namespace {

using Engine::Vector3;
using Quillon::Services::Utils::LocalPositionTA;
using Quillon::Services::Utils::LocalRotationTA;
using Quillon::Services::Utils::LocalScaleTA;
using Quillon::Services::Utils::PositionTA;
using Quillon::Services::Utils::TweenAdaptive;
using TestCommon::AllocationCounter;

class TweenAdaptiveTest : public Engine::Testing::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    object = Engine::GameObject::Create("Panel");
    runner = TweenAdaptive::Begin(object->transform());
  }
  // The number of the late frame (counted from 1) in which the start callback ran; 0 when never.
  int32_t FirstActiveFrame(int32_t frames, float dt) {
    // The callback holds references to both variables, and the loop counts in this same frame, so
    // the callback reads the number of the step in progress. It has to run before the method
    // returns, so frames must be larger than the delay.
    int32_t frame = 0, started = 0;
    runner->StartMethod([&] { started = frame; }).Go();
    for (frame = 1; frame <= frames; ++frame) Step(dt);
    return started;
  }
  Engine::Transform* t() const { return object->transform(); }

  Engine::GameObject* object = nullptr;
  TweenAdaptive* runner = nullptr;
};

TEST_F(TweenAdaptiveTest, BeginReusesTheRunnerAndNewOneEntityPerKind) {
  EXPECT_EQ(runner, TweenAdaptive::Begin(Engine::Handle<Engine::GameObject>(object)));
  LocalPositionTA& first = runner->New<LocalPositionTA>();
  EXPECT_EQ(&first, &runner->New<LocalPositionTA>());
  EXPECT_NE(static_cast<void*>(&first), static_cast<void*>(&runner->New<PositionTA>()));
  EXPECT_EQ(runner, &first.Next());
}

TEST_F(TweenAdaptiveTest, DelaysCountDownBeforeTheFirstActiveFrame) {
  runner->DelayUpdateFrames(2);
  EXPECT_EQ(3, FirstActiveFrame(4, 0.25f));
  // Half a second at 0.25 per frame takes two frames, which puts the start in the third. Both
  // numbers are exact in binary, so rounding cannot shift it.
  runner->Delay(0.5f);
  EXPECT_EQ(3, FirstActiveFrame(4, 0.25f));
}

TEST_F(TweenAdaptiveTest, FixedStepDelayWaitsForTheFixedPhase) {
  // The third fixed step is over before the late update of frame 3, so the start falls in that
  // frame. Three delayed late frames would put it in frame 4.
  runner->DelayFixedUpdateFrames(3);
  const float fixed = Engine::Time::fixedDeltaTime();
  EXPECT_EQ(3, FirstActiveFrame(4, fixed));  // one fixed step per frame, counted before the late frame
}

TEST_F(TweenAdaptiveTest, GoWithoutEntitiesFinishesAtOnceAndMayStartAgain) {
  int finished = 0;
  runner->FinishMethod([&] {
    // Go runs here while the runner is finishing the previous command. Switching the runner off
    // after this callback would lose the new command.
    if (++finished == 1) runner->Go();
  });
  runner->Go();
  Step();
  EXPECT_EQ(1, finished);
  EXPECT_TRUE(runner->enabled());  // the callback's new command
  Step();
  EXPECT_EQ(1, finished);  // the callback was reset before it ran
  EXPECT_FALSE(runner->enabled());
}

TEST_F(TweenAdaptiveTest, LocalPositionReachesTheTargetWhenTheBudgetRunsOut) {
  int ownFinish = 0, runnerFinish = 0;
  runner->New<LocalPositionTA>().Set({4, 0, 0}, 0.1f).FinishMethod([&] { ++ownFinish; }).Next()
      .FinishMethod([&] { ++runnerFinish; }).Go();
  Step(0.05f);
  EXPECT_NEAR(2, t()->localPosition().x, 1e-4);  // constant speed with the default ease
  Step(0.05f);
  // One step past the time budget: sums of 0.05 in float need not meet 0.1 exactly, and a finished
  // move must not call back twice.
  Step(0.05f);
  EXPECT_EQ(Vector3(4, 0, 0), t()->localPosition());
  EXPECT_EQ(1, ownFinish);
  EXPECT_EQ(1, runnerFinish);
  EXPECT_FALSE(runner->enabled());
}

TEST_F(TweenAdaptiveTest, EaseInFromRestAndSnapOfTinyMoves) {
  runner->New<LocalPositionTA>().Set({1, 0, 0}, 1).SmoothIn(0).Next().Go();
  StepFrames(3, 0.1f);
  EXPECT_EQ(0, t()->localPosition().x);  // frozen: the step scales by 0

  runner->Stop();
  t()->set_localPosition({0.001f, 0, 0});
  // The distance is 0.001 and the time 5 seconds, so it is the tiny distance, not the clock, that
  // ends this move in its first frame.
  runner->New<LocalPositionTA>().Set({0, 0, 0}, 5).Next().Go();
  Step(0.1f);
  EXPECT_EQ(Vector3::zero, t()->localPosition());
  EXPECT_FALSE(runner->enabled());
}

TEST_F(TweenAdaptiveTest, PositionTARunsNoCallbackOfItsOwn) {
  int ownFinish = 0, runnerFinish = 0;
  // PositionTA accepts a FinishMethod but does not call it, so code that waits for the end has to
  // use the runner's. A time of 0 reaches the target in the first step.
  runner->New<PositionTA>().Set({0, 2, 0}, 0).FinishMethod([&] { ++ownFinish; }).Next()
      .FinishMethod([&] { ++runnerFinish; }).Go();
  Step();
  EXPECT_EQ(Vector3(0, 2, 0), t()->position());
  EXPECT_EQ(0, ownFinish);
  EXPECT_EQ(1, runnerFinish);
}

TEST_F(TweenAdaptiveTest, RotationTakesTheShorterWayUnlessValidationIsOff) {
  t()->set_localEulerAngles({0, 0, 350});
  runner->New<LocalRotationTA>().Set({0, 0, 10}, 0.2f).Next().Go();
  Step(0.1f);
  // Adding 180 before fmod and taking it off afterwards maps the angle to the range around 0, so
  // 359.9999 reads as -0.0001 and passes just as 0.0001 does.
  EXPECT_NEAR(0, std::fmod(t()->localEulerAngles().z + 180, 360.0f) - 180, 1e-3);  // through 360
  StepFrames(3, 0.1f);
  EXPECT_NEAR(10, t()->localEulerAngles().z, 1e-3);

  int finished = 0;
  t()->set_localEulerAngles({0, 0, 10});
  runner->New<LocalRotationTA>().Set({0, 0, 730}, 1).Next().FinishMethod([&] { ++finished; }).Go();
  Step(0.1f);
  EXPECT_EQ(1, finished);  // validated: 730 is 10, nothing to turn

  // Without validation the target stays 730 and a whole turn is made from 370, at 90 degrees a
  // step: 460 reads as 100, 550 as 190 and 730 as 10.
  runner->New<LocalRotationTA>().Set({0, 0, 730}, 0.4f).NoValidateRotation().Next().Go();
  std::vector<float> angles;
  for (int i = 0; i < 4; ++i) {
    Step(0.1f);
    angles.push_back(t()->localEulerAngles().z);
  }
  EXPECT_NEAR(100, angles[0], 1e-2);  // 370 + 360 / 4
  EXPECT_NEAR(190, angles[1], 1e-2);
  EXPECT_NEAR(10, angles[3], 1e-2);
}

TEST_F(TweenAdaptiveTest, MirroredScaleFlipsFirst) {
  // The sign of x is flipped at once. The scale then already equals the target, so the command
  // ends in one frame although it was given a second.
  runner->New<LocalScaleTA>().Set({-1, 1, 1}, 1).Next().Go();
  Step(0.1f);
  EXPECT_EQ(Vector3(-1, 1, 1), t()->localScale());
  EXPECT_FALSE(runner->enabled());
}

TEST_F(TweenAdaptiveTest, ANewerFinishMethodReplacesTheOlder) {
  std::vector<int> finished;
  runner->New<LocalPositionTA>().Set({1, 0, 0}, 0.2f).Next().FinishMethod([&] { finished.push_back(1); }).Go();
  Step(0.1f);
  // The first move is half done. The same entity gets a new target, and the callback that adds 1
  // is replaced before it could run.
  runner->New<LocalPositionTA>().Set({2, 0, 0}, 0.2f).Next().FinishMethod([&] { finished.push_back(2); }).Go();
  StepFrames(5, 0.1f);
  EXPECT_EQ(std::vector<int>{2}, finished);
  EXPECT_EQ(Vector3(2, 0, 0), t()->localPosition());
}

TEST_F(TweenAdaptiveTest, StopLeavesTheObjectAndRunsNoCallback) {
  bool finished = false;
  runner->New<LocalPositionTA>().Set({1, 0, 0}, 1).Next().FinishMethod([&] { finished = true; }).Go();
  Step(0.1f);
  // Taken in the middle of the move, to show that Stop neither jumps to the target nor goes back
  // to the start.
  const Vector3 at = t()->localPosition();
  runner->Stop();
  StepFrames(3, 0.1f);
  EXPECT_EQ(at, t()->localPosition());
  EXPECT_FALSE(finished);
  EXPECT_FALSE(runner->enabled());
  // After the stop, an entity that has had no new Set counts as completed.
  EXPECT_TRUE(runner->New<LocalPositionTA>().IsCompleted());
}

TEST_F(TweenAdaptiveTest, AnEntityCallbackMakingANewKindFailsTheWalk) {
  // No LocalScaleTA exists yet, so New has to add one while the runner is going through its
  // entities. Asking for a kind it already has would add nothing.
  runner->New<LocalPositionTA>().Set({1, 0, 0}, 1).StartMethod([this] { runner->New<LocalScaleTA>(); }).Next().Go();
  // Called directly instead of through Step, so the exception comes straight to this check.
  EXPECT_THROW(runner->LateUpdate(), Support::InvalidOperationException);
}

TEST_F(TweenAdaptiveTest, AFrameAllocatesNothing) {
  runner->New<LocalPositionTA>().Set({1, 0, 0}, 10).Next().New<LocalRotationTA>().Set({0, 0, 90}, 10).Next()
      .New<LocalScaleTA>().Set({2, 2, 2}, 10).Next().UpdateMethod([] {}).Go();
  // The first frame runs before the counter exists, so anything allocated at the start of the
  // command is not counted. The times of 10 seconds keep all three entities busy during the five
  // counted frames.
  Step();
  AllocationCounter counter;
  for (int i = 0; i < 5; ++i) runner->LateUpdate();
  EXPECT_EQ(0, counter.count());
}

}  // namespace
