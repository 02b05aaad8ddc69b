/*
 * Follows a ball from release to rest. Drag samples collect in a short list, the release turns
 * their average into a power, and the frames after it move the ball and lower the power until it
 * is still. Gravity runs alongside, since a release also drops the ball, and the slide sound and
 * ride callbacks mark the start and the end. One test flicks with a finger; the others fill the
 * list and the power by hand, which skips the drag.
 */
#include "game/InertableObject.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/scenes/AssetStore.hpp"
#include "engine/scenes/Resources.hpp"
#include "tests/game/GameTestScene.hpp"

namespace GameTesting {
namespace {

using Engine::Vector2;
using Engine::Vector3;
using Lines = std::vector<std::string>;

// A ball on floor 0's ground (top at y 1) with a looping slide sound.
class InertableObjectTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    BuildGame();
    MakeGround("Ground", -20, 20, 1);
    ball = MakeStanding<InertableObject>("Ball", {-10, 1.5f, 0});
    ball->m_CanSlide = true;
    auto* source = ball->gameObject()->AddComponent<Engine::AudioSource>();
    // With this off, a Play entry in the log comes from the ball's slide and not from the source
    // starting by itself.
    source->playOnAwake = false;
    source->loop = true;
    auto clip = std::make_shared<Engine::AudioClip>("Slide", 1.0f, 44100, 1, 44100);
    Engine::Resources::provider().AddAsset("Sounds/Slide", clip);
    source->clip = clip.get();
    Step();
  }
  // The one-shot ride callbacks, set just before a release (a resting object runs the stop at once).
  void NoteRides() {
    ball->m_StartRide = [] { Journal().push_back("start ride"); };
    ball->m_StopRide = [] { Journal().push_back("stop ride"); };
  }
  Vector2 On(Vector3 world) { return Vector2(mainCamera().WorldToScreenPoint(world)); }
  // The clips heard as one-shots, and "slide" for each play of the slide sound.
  Lines Heard() {
    Lines heard;
    for (const Engine::AudioLogEntry& entry : audioLog().values()) {
      if (entry.event == Engine::AudioEvent::OneShot) heard.push_back(entry.clip);
      if (entry.event == Engine::AudioEvent::Play) heard.push_back("slide");
      if (entry.event == Engine::AudioEvent::Stop && entry.clip == "Slide") heard.push_back("slide stop");
    }
    return heard;
  }
  // Steps until the slide is over (at most 300 frames); the frames stepped.
  int SlideFrames() {
    int frames = 0;
    // The absolute value lets the loop serve slides in both directions, and the frame cap ends it
    // if the power never goes still.
    while (std::abs(ball->m_DragPower) > InertableObject::kStillPower && frames < 300) {
      Step();
      ++frames;
    }
    return frames;
  }
  InertableObject* ball = nullptr;
};

TEST_F(InertableObjectTest, AFifthSampleDropsTheOldestAndAReleaseAfterOneSampleAveragesItWithZeros) {
  for (float sample : {0.1f, 0.2f, 0.3f, 0.4f, 0.5f}) ball->AddDragPower(sample);
  EXPECT_EQ((std::vector<float>{0.2f, 0.3f, 0.4f, 0.5f}), ball->m_DragPowerList);
  ball->m_DragPowerList = {3, 3};
  EXPECT_FLOAT_EQ(1, ball->AverageDragPower()) << "clamped";

  // One sample is padded to four before averaging: (0.8 + 0 + 0 + 0) / 4 = 0.2. A brief touch thus
  // slides with far less power than a longer drag at the same speed.
  ball->m_DragPowerList = {0.8f};
  ball->m_DragPower = 0.8f;
  ball->ActionUp({});
  EXPECT_EQ((std::vector<float>{0.8f, 0, 0, 0}), ball->m_DragPowerList);
  EXPECT_FLOAT_EQ(0.2f, ball->m_DragPower);
  EXPECT_FLOAT_EQ(0.8f, ball->m_InitialDragPower) << "recorded before the padding";
}

TEST_F(InertableObjectTest, AFlickSlidesAboutFourUnitsAtFullPowerWithTheSlideSoundAndTheRideCallbacksOnce) {
  ball->transform()->set_position({-4, 1.5f, ball->transform()->position().z});  // clear of the docks
  Vector3 start = ball->transform()->position();
  Touch(0).Begin(On(start));
  Step();
  for (float x : {0.5f, 1.0f, 1.5f, 2.0f, 2.5f}) {
    Touch(0).Move(On(start + Vector3(x, 0, 0)));
    Step();
  }
  EXPECT_FLOAT_EQ(1, ball->m_DragPower) << "the samples of a fast flick are clamped";
  NoteRides();
  float released = ball->transform()->position().x;
  Touch(0).End();
  Step();
  int frames = SlideFrames();
  EXPECT_EQ(94, frames) << "95 with the release's frame";
  EXPECT_NEAR(4, ball->transform()->position().x - released, 0.1f);
  EXPECT_FLOAT_EQ(1.5f, ball->transform()->position().y) << "fell back from the lift while sliding";
  // The loop stops as soon as the power is still, so one more frame runs before the stop callback
  // and the end of the sound are checked.
  Step();
  EXPECT_EQ((Lines{"start ride", "stop ride"}), Journal());
  EXPECT_EQ((Lines{"Pick", "slide", "slide stop"}), Heard()) << "the landing starts the slide sound";
  EXPECT_FALSE(ball->m_StartRide);
  EXPECT_FALSE(ball->m_StopRide);
}

TEST_F(InertableObjectTest, TheSlideSoundFollowsThePowerAndANewTouchEndsTheSlide) {
  ball->m_DragPowerList = {0.5f, 0.5f, 0.5f, 0.5f};
  ball->m_DragPower = 0.5f;
  NoteRides();
  ball->ActionUp({});
  EXPECT_EQ((Lines{"slide", "Drop"}), Heard()) << "resting: placed at once twice, the second time the drop";
  Step();
  auto* source = ball->m_Source.get();
  EXPECT_TRUE(source->isPlaying());
  // The volume is twice the power, so 0.5 gives 1, and it falls as the slide slows.
  EXPECT_FLOAT_EQ(1, source->volume) << "twice the power before the frame's slow-down";
  StepFrames(5);
  EXPECT_LT(source->volume, 1);
  // The touch clears the power, the samples and the sound within this call; the journal is read
  // only after the next frame.
  ball->ActionDown(Vector3(On(ball->transform()->position())));
  EXPECT_EQ(0, ball->m_DragPower);
  EXPECT_TRUE(ball->m_DragPowerList.empty());
  EXPECT_FALSE(source->isPlaying());
  Step();
  EXPECT_EQ((Lines{"start ride", "stop ride"}), Journal());
}

TEST_F(InertableObjectTest, TheSlideProbesTheGroundWhereItWillEnd) {
  Engine::Object::DestroyImmediate(Engine::GameObject::Find("Ground"));
  MakeGround("Left", -20, 0, 1);
  // At full power the ball slides about 4, so the point probed is about 12 ahead: −10 + 12 = 2,
  // inside the pit's 0 to 4. The final height of 0.75 is the pit's top plus half a ball.
  MakeGround("Pit", 0, 4, 0.25f);  // under the predicted end, which runs three times as far as the slide
  MakeGround("Right", 4, 20, 1);
  ball->m_DragPowerList = {1, 1, 1, 1};
  ball->m_DragPower = 1;
  ball->ActionUp({});
  EXPECT_TRUE(ball->m_IsFalling) << "the slide ends over the pit";
  SlideFrames();
  EXPECT_FLOAT_EQ(0.75f, ball->transform()->position().y);
}

TEST_F(InertableObjectTest, NothingSlidesOnTheElevatorOrWithoutTheSwitch) {
  Engine::GameObject* cabin = scene().cabin->gameObject();
  cabin->set_layer(kGroundLayer);
  cabin->transform()->set_localPosition({-10, 0, 0});
  // This top is 0.25 above the ground's, so the cabin is the first thing below the ball. The ball
  // is then set to 1.25 + 0.5 = 1.75, resting on it.
  cabin->GetComponent<Engine::BoxCollider2D>()->set_size({3, 2.5f});  // its top at y 1.25
  ball->m_DragPowerList = {1, 1, 1, 1};
  ball->m_DragPower = 1;
  ball->transform()->set_position({-10, 1.75f, ball->transform()->position().z});
  ball->ActionUp({});
  EXPECT_TRUE(ball->m_ElevatorGround);
  float x = ball->transform()->position().x;
  StepFrames(10);
  EXPECT_FLOAT_EQ(x, ball->transform()->position().x);

  // The elevator flag is cleared by hand so that the switch alone holds the ball back.
  ball->m_ElevatorGround = false;
  ball->m_CanSlide = false;
  StepFrames(10);
  EXPECT_FLOAT_EQ(x, ball->transform()->position().x);
  EXPECT_FLOAT_EQ(1, ball->m_DragPower) << "kept while it cannot slide";
}

}  // namespace
}  // namespace GameTesting
