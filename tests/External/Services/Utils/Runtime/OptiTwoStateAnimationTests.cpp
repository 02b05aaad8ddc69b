/*
 * Checks a component that moves one clip between its two ends by setting the state's time itself,
 * and the events that run when the progress crosses a ramp. The fixture starts Play from an
 * InFrameAction, so that it happens inside a frame's Update, and its callbacks record progress,
 * ends and fired events in vectors. A normal play steps to the end, disables the Animation and
 * then reports; a fast play jumps there without the end callback. The last test drives the time
 * events alone, without a world.
 */
#include "External/Services/Utils/Runtime/OptiTwoStateAnimation.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/OTADelegateTimeEvent.hpp"
#include "engine/animation/Animation.hpp"
#include "engine/testing/SceneBuilder.hpp"
#include "tests/External/Services/Utils/Runtime/LegacyAnimationTest.hpp"

namespace {

using Quillon::Services::Utils::OTADelegateTimeEvent;
using Quillon::Services::Utils::OptiTwoStateAnimation;

class OptiTwoStateAnimationTest : public LegacyAnimationTest {
 protected:
  void SetUp() override {
    LegacyAnimationTest::SetUp();
    Engine::AnimationClip* clip = AddClip("Door", 1.0f);
    Engine::Testing::SceneBuilder b;
    b.Object("Door")
        .Add<Engine::Animation>([clip](Engine::Animation& a) { a.set_clip(clip); })
        .Add<InFrameAction>()
        .Add<OptiTwoStateAnimation>([](OptiTwoStateAnimation& door) {
          door.m_Animation = door.GetComponent<Engine::Animation>();
        });
    Engine::GameObject* object = b.Build()[0];
    animation = object->GetComponent<Engine::Animation>();
    frame = object->GetComponent<InFrameAction>();
    door = object->GetComponent<OptiTwoStateAnimation>();
    // The callbacks are set after Build, so they see nothing of what happens during creation. The
    // Step lets the component come to rest, and the reports from that frame are cleared so that
    // tests count from zero.
    door->SetAnimationProcessMethod([this](float progress) { progresses.push_back(progress); });
    door->SetAnimationEndMethod([this](bool state) {
      // The text also records whether the Animation was enabled at the moment of the call, which
      // is how the tests see that disabling comes before the report.
      ends.push_back((state ? "end" : "start") + std::string(animation->enabled() ? " enabled" : " disabled"));
    });
    Step();
    progresses.clear();
  }
  Engine::AnimationState& State() { return *(*animation)["Door"]; }
  // Plays in the next frame's Update and counts the frames, that one included, until the end callback.
  int32_t PlayAndCountFrames(bool direction) {
    frame->action = [this, direction] { door->Play(direction, false); };
    const size_t before = ends.size();
    int32_t frames = 0;
    // The limit of 200 frames turns an end callback that never comes into a wrong count instead of
    // an endless loop.
    while (ends.size() == before && frames < 200) {
      Step();
      ++frames;
    }
    return frames;
  }
  // An event that records its name when it runs.
  std::shared_ptr<OTADelegateTimeEvent> Event(std::string name, bool direction, float ramp) {
    return std::make_shared<OTADelegateTimeEvent>([this, name] { fired.push_back(name); }, direction, ramp);
  }

  Engine::Animation* animation = nullptr;
  InFrameAction* frame = nullptr;
  OptiTwoStateAnimation* door = nullptr;
  std::vector<float> progresses;
  std::vector<std::string> ends;
  std::vector<std::string> fired;
};

TEST_F(OptiTwoStateAnimationTest, RestsAtTheStartWithTheComponentDisabledAndTheClipStateStill) {
  EXPECT_FALSE(animation->enabled());
  EXPECT_EQ(0.0f, State().speed());
  EXPECT_EQ(0.0f, State().time());
  EXPECT_FALSE(door->GetLastState());
  EXPECT_TRUE(ends.empty());
}

TEST_F(OptiTwoStateAnimationTest, PlayingTowardsTheSameStateTwiceAnimatesOnce) {
  // Both calls run in the same Update. The second asks for the state already asked for and must
  // not add a step or a report of its own.
  frame->action = [this] {
    door->Play(true, false);
    door->Play(true, false);
  };
  Step();
  EXPECT_TRUE(animation->enabled());
  EXPECT_TRUE(door->IsForwardDirection());
  EXPECT_TRUE(door->GetLastState());
  ASSERT_EQ(2u, progresses.size()) << "one step in the call and its end-of-frame report";
  // A forward play ends at 0.9999 s, not at the clip's full second, so one frame of 0.02 s is
  // divided by 0.9999.
  EXPECT_NEAR(0.02f / 0.9999f, progresses[0], 1e-5f);
  EXPECT_EQ(progresses[0], progresses[1]);
  Step();
  EXPECT_EQ(4u, progresses.size());
  EXPECT_EQ(0.0f, State().speed()) << "the time is set by hand";
}

TEST_F(OptiTwoStateAnimationTest, ReachesEachEndAfterTheClipLengthOverTheSpeedThenDisablesAndReports) {
  // 0.9999 / 0.02 is just under 50, so frame 50 reaches the end. At speed 2 a frame covers 0.04 s
  // and the way back takes 25.
  EXPECT_EQ(50, PlayAndCountFrames(true));
  EXPECT_EQ((std::vector<std::string>{"end disabled"}), ends);
  EXPECT_NEAR(0.9999f, State().time(), 1e-6f);
  EXPECT_EQ(1.0f, progresses.back());
  EXPECT_TRUE(State().enabled()) << "short of the end, the state never stops and rewinds";

  door->SetSpeed(2);
  EXPECT_EQ(25, PlayAndCountFrames(false));
  EXPECT_EQ("start disabled", ends.back());
  EXPECT_FALSE(door->IsForwardDirection());
  EXPECT_EQ(0.0f, State().time());
  EXPECT_EQ(0.0f, progresses.back());
  // Further frames must not report the same end again.
  StepFrames(3);
  EXPECT_EQ(2u, ends.size());
}

TEST_F(OptiTwoStateAnimationTest, FastJumpsToThePoseWithoutTheEndCallbackOrANewDirection) {
  frame->action = [this] { door->Play(true, true); };
  Step();
  // The jump goes to 0.999, slightly earlier than the 0.9999 of a stepped play, yet the progress
  // is reported as exactly 1, and once instead of twice.
  EXPECT_NEAR(0.999f, State().time(), 1e-6f);
  EXPECT_FALSE(animation->enabled()) << "disabled at the end of the frame";
  EXPECT_EQ((std::vector<float>{1.0f}), progresses);
  EXPECT_TRUE(ends.empty());
  EXPECT_FALSE(door->IsForwardDirection());
  EXPECT_TRUE(door->GetLastState());

  door->gameObject()->SetActive(false);
  door->gameObject()->SetActive(true);
  EXPECT_NEAR(0.999f, State().time(), 1e-6f) << "enabling jumps to the state last asked for";
  Step();
  EXPECT_FALSE(animation->enabled());
}

TEST_F(OptiTwoStateAnimationTest, EventsFireOncePerCrossingInTheirOwnDirection) {
  // The two half-way events share a ramp and differ only in direction, so passing 0.5 while
  // opening must leave "half closed" unfired.
  door->AddEvent(Event("opening", true, 0));
  door->AddEvent(Event("half open", true, 0.5f));
  door->AddEvent(Event("half closed", false, 0.5f));
  frame->action = [this] { door->Play(true, false); };
  Step();
  EXPECT_EQ((std::vector<std::string>{"opening"}), fired) << "a forward ramp of 0 fires at the first evaluation";
  // 60 more frames are beyond the 50 a full play takes, so the door is at its end before it is
  // sent back.
  StepFrames(60);
  EXPECT_EQ((std::vector<std::string>{"opening", "half open"}), fired)
      << "each progress is reported twice, the event fires once";
  PlayAndCountFrames(false);
  EXPECT_EQ((std::vector<std::string>{"opening", "half open", "half closed"}), fired);
}

// An event remembers the previous progress and runs when a call in its own direction goes from one
// side of the ramp to the other. With a forward ramp of 0.5, the calls 0.6, 0.4, 0.7 give two
// runs: the first comes from below 0, the second is no forward crossing, and the third starts
// again from 0.4. Backwards, 0.6 only sets the previous progress, 0.5 runs the event, and a second
// 0.5 does not.
TEST(OTATimeEventTest, RunsWhenTheProgressCrossesTheRampInItsDirection) {
  struct Case {
    bool eventDirection;
    float ramp;
    std::vector<std::pair<bool, float>> calls;
    int32_t runs;
  };
  const std::vector<Case> cases = {
      {true, 0.0f, {{true, 0.0f}}, 1},                              // the previous progress starts below 0
      {true, 0.5f, {{true, 0.4f}, {true, 0.5f}, {true, 0.5f}}, 1},  // reaching the ramp counts, once
      {true, 0.5f, {{true, 0.6f}, {true, 0.4f}, {true, 0.7f}}, 2},  // every crossing
      {true, 0.5f, {{false, 0.4f}, {false, 0.6f}}, 0},              // the other direction does not run it
      {true, 0.5f, {{false, 0.4f}, {true, 0.6f}}, 1},               // but still moves the previous progress
      {false, 0.5f, {{false, 0.2f}}, 0},                            // backwards: nothing seen yet
      {false, 0.5f, {{false, 0.6f}, {false, 0.5f}, {false, 0.5f}}, 1},
      {false, 0.0f, {{false, 0.3f}, {false, 0.0f}}, 1},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    int32_t runs = 0;
    // A new event for each case, because the remembered progress would otherwise carry over into
    // the next one.
    OTADelegateTimeEvent event([&runs] { ++runs; }, cases[i].eventDirection, cases[i].ramp);
    for (auto [direction, progress] : cases[i].calls) event.RunIfNeeded(direction, progress);
    EXPECT_EQ(cases[i].runs, runs) << "case " << i;
  }
  Quillon::Services::Utils::OTATimeEvent plain(true, 0.5f);
  plain.RunIfNeeded(true, 1.0f);  // the base runs nothing
}

}  // namespace
