/*
 * Checks helpers for the Animation and Animator components: showing a clip at a chosen fraction,
 * starting it at a random speed and offset, playing a clip that may not be added yet, and freezing
 * an animator. The fixture supplies one looping clip. The scene builder's callbacks fill in the
 * fields before the helpers start, so the effects can be read right after Build, and Step then
 * advances the frames.
 */
#include <gtest/gtest.h>

#include <string>

#include "External/Services/Utils/Runtime/AnimationExts.hpp"
#include "External/Services/Utils/Runtime/AnimatorExtensions.hpp"
#include "External/Services/Utils/Runtime/Misc.Random.hpp"
#include "External/Services/Utils/Runtime/OptiMomentFactorAnimation.hpp"
#include "External/Services/Utils/Runtime/RandomAnimationTimeAndSpeed.hpp"
#include "engine/animation/Animation.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorController.hpp"
#include "engine/testing/SceneBuilder.hpp"
#include "tests/External/Services/Utils/Runtime/LegacyAnimationTest.hpp"

namespace {

using Quillon::Services::Utils::OptiMomentFactorAnimation;
using Quillon::Services::Utils::RandomAnimationTimeAndSpeed;

class LegacyAnimationHelpersTest : public LegacyAnimationTest {
 protected:
  void SetUp() override {
    LegacyAnimationTest::SetUp();
    // The clip is 2 seconds long, so the state times below are twice the shown fraction. Looping
    // matters because a time of exactly 2 would wrap to the start.
    clip = AddClip("Swing", 2.0f, "Loop");
  }
  Engine::AnimationClip* clip = nullptr;
};

TEST_F(LegacyAnimationHelpersTest, AMomentFactorShowsTheFractionShortOfTheEndForOneFrame) {
  Engine::Testing::SceneBuilder b;
  b.Object("Gauge")
      .Add<Engine::Animation>([this](Engine::Animation& a) { a.set_clip(clip); })
      .Add<OptiMomentFactorAnimation>([](OptiMomentFactorAnimation& m) {
        // The lookup works because the Animation was added to the object before this component.
        m.m_Animation = m.GetComponent<Engine::Animation>();
        m.m_F = 0.5f;
      });
  auto* gauge = b.Build()[0]->GetComponent<OptiMomentFactorAnimation>();
  auto* animation = gauge->GetComponent<Engine::Animation>();
  auto& state = *(*animation)["Swing"];
  EXPECT_EQ(0.0f, state.speed());
  // The time is the fraction times 0.999 times the length: 0.5 * 0.999 * 2 = 0.999.
  EXPECT_NEAR(0.999f, state.time(), 1e-6f) << "enabling shows m_F";
  EXPECT_TRUE(animation->enabled());
  // The animation stays enabled for one frame to apply the pose and is then switched off; with a
  // speed of 0 the time does not move meanwhile.
  Step();
  EXPECT_FALSE(animation->enabled());

  gauge->SetF(1);
  EXPECT_EQ(1.0f, gauge->GetF());
  EXPECT_TRUE(animation->enabled());
  EXPECT_TRUE(animation->IsPlaying("Swing"));
  EXPECT_NEAR(1.998f, state.time(), 1e-6f) << "0.999 of the length, not the wrapped first frame";
  Step();
  EXPECT_FALSE(animation->enabled());
  EXPECT_NEAR(1.998f, state.time(), 1e-6f);
}

TEST_F(LegacyAnimationHelpersTest, ARandomStartDrawsTheSpeedThenTheOffsetFromTheEngineGenerator) {
  // The seed is set before Build because the helper draws its numbers while the scene starts.
  Misc::RandomSeed(42);
  Engine::Testing::SceneBuilder b;
  b.Object("Flag")
      .Add<Engine::Animation>([this](Engine::Animation& a) { a.set_clip(clip); })
      .Add<RandomAnimationTimeAndSpeed>([](RandomAnimationTimeAndSpeed& r) {
        r.m_Animation = r.GetComponent<Engine::Animation>();
        r.m_AnimationName = "Swing";
        r.m_RandomSpeed = {0.5f, 1.5f};
        r.m_RandomOffset = {0.25f, 0.75f};
      });
  auto* animation = b.Build()[0]->GetComponent<Engine::Animation>();
  // Seeding again and drawing from the same ranges in the same order repeats the helper's numbers;
  // swapping the two draws would give other values.
  Misc::RandomSeed(42);
  const float speed = Misc::Random(0.5f, 1.5f);
  const float offset = Misc::Random(0.25f, 0.75f);
  EXPECT_EQ(speed, (*animation)["Swing"]->speed());
  EXPECT_NEAR(offset, (*animation)["Swing"]->normalizedTime(), 1e-6f);

  // Without settings the speed range is the single value 1 and the offset covers the whole clip.
  RandomAnimationTimeAndSpeed defaults;
  EXPECT_EQ(Engine::Vector2(1, 1), defaults.m_RandomSpeed);
  EXPECT_EQ(Engine::Vector2(0, 1), defaults.m_RandomOffset);
}

TEST_F(LegacyAnimationHelpersTest, ARandomStartWithoutItsStateLogsAndDrawsNothing) {
  ExpectConsoleError("RandomAnimationTimeAndSpeed: no animation state \"Wave\"");
  Misc::RandomSeed(3);
  Engine::Testing::SceneBuilder b;
  b.Object("Flag").Add<Engine::Animation>().Add<RandomAnimationTimeAndSpeed>([](RandomAnimationTimeAndSpeed& r) {
    r.m_Animation = r.GetComponent<Engine::Animation>();
    r.m_AnimationName = "Wave";
  });
  b.Build();
  // If the helper had drawn anything, this would be a later number in the sequence and would
  // differ from the first draw after reseeding.
  const float next = Misc::Random(0.0f, 1.0f);
  Misc::RandomSeed(3);
  EXPECT_EQ(Misc::Random(0.0f, 1.0f), next);
}

TEST_F(LegacyAnimationHelpersTest, AnimationExtsPlayAddsTheClipUnderItsNameOnlyWhenMissing) {
  auto* animation = Engine::GameObject::Create("Swing")->AddComponent<Engine::Animation>();
  Exts::AnimationExts::Play(*animation, *clip);
  EXPECT_EQ(1, animation->GetClipCount());
  EXPECT_TRUE(animation->IsPlaying("Swing"));
  Step();
  Exts::AnimationExts::Play(*animation, *clip);
  EXPECT_EQ(1, animation->GetClipCount());
  // The one Step advanced the clip by a frame of 0.02 seconds; a restart by the second Play would
  // have put the time back to 0.
  EXPECT_NEAR(0.02f, (*animation)["Swing"]->time(), 1e-6f) << "a playing state keeps its time";
}

TEST_F(LegacyAnimationHelpersTest, StopAnimatorFreezesTheCurrentStateAtItsStartAndStartAnimatorUndoesIt) {
  AddResource("Props/Fan.controller.json", R"({"layers": [{"name": "Base Layer", "defaultState": "Idle",
      "states": [{"name": "Idle"}, {"name": "Spin", "length": 1, "loop": true}]}]})");
  auto* controller = Engine::Resources::Load<Engine::AnimatorController>("Props/Fan");
  ASSERT_NE(nullptr, controller);
  auto* animator = Engine::GameObject::Create("Fan")->AddComponent<Engine::Animator>();
  animator->set_runtimeAnimatorController(controller);
  // Starting halfway through a state that is not the default shows that stopping rewinds to 0 and
  // keeps "Spin" instead of falling back to "Idle".
  animator->Play("Spin", 0, 0.5f);
  Step();

  Exts::AnimatorExtensions::StopAnimator(*animator);
  EXPECT_FALSE(animator->enabled());
  EXPECT_TRUE(animator->IsInPlayback());
  // Several frames pass so that a state still advancing would have left 0.
  StepFrames(5);
  Engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("Spin"));
  EXPECT_EQ(0.0f, info.normalizedTime);

  Exts::AnimatorExtensions::StartAnimator(*animator);
  EXPECT_TRUE(animator->enabled());
  EXPECT_FALSE(animator->IsInPlayback());
  Step();
  EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f) << "it advances again";
}

}  // namespace
