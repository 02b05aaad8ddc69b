/*
 * Tests clips and the component that plays them by name. The fixture loads two clips from JSON,
 * Bow (0.2 s, played once) and Wave (0.5 s, looping), and puts both on one object beside an
 * EventProbe. The tests then step the world, where one step is 0.02 s, and read back state times,
 * weights and the recorded calls. The last test needs no playback: it hands SendCrossedEvents its
 * time spans directly.
 */
#include "engine/animation/Animation.hpp"

#include <gtest/gtest.h>

#include "engine/scenes/Instantiate.hpp"
#include "engine/testing/SceneBuilder.hpp"
#include "tests/engine/animation/AnimationTest.hpp"

namespace Engine::Samples {
namespace {

class AnimationComponentTest : public AnimationTest {
 protected:
  // The base set-up comes first, and the manifests are added before they are loaded. A failed
  // assertion here keeps the test body from running, so the tests use both clips without a null
  // check.
  void SetUp() override {
    AnimationTest::SetUp();
    AddResource("Animations/Wave.anim.json",
                R"({"length": 0.5, "wrapMode": "Loop", "events": [{"function": "Footstep", "time": 0.25, "int": 1}]})");
    AddResource("Animations/Bow.anim.json", R"({"length": 0.2, "events": [{"function": "Step", "time": 0.1}]})");
    wave = Resources::Load<AnimationClip>("Animations/Wave");
    bow = Resources::Load<AnimationClip>("Animations/Bow");
    ASSERT_TRUE(wave && bow);
    Testing::SceneBuilder b;
    b.Object("Puppet").Add<EventProbe>().Add<Animation>([this](Animation& a) {
      a.set_clip(bow);
      // Off, so that nothing plays until a test asks for it; the test of automatic playing builds
      // its own object.
      a.set_playAutomatically(false);
    });
    puppet = b.Build()[0];
    animation = puppet->GetComponent<Animation>();
    probe = puppet->GetComponent<EventProbe>();
    // Added after the default clip, which makes Bow state 0 and Wave state 1.
    animation->AddClip(wave, "Wave");
  }

  AnimationClip* wave = nullptr;
  AnimationClip* bow = nullptr;
  GameObject* puppet = nullptr;
  Animation* animation = nullptr;
  EventProbe* probe = nullptr;
};

TEST_F(AnimationComponentTest, ClipsLoadFromTheirManifestsAsObjects) {
  EXPECT_EQ(0.5f, wave->length());
  EXPECT_EQ(WrapMode::Loop, wave->wrapMode());
  ASSERT_EQ(1u, wave->events().size());
  EXPECT_EQ("Footstep", wave->events()[0].functionName);
  EXPECT_EQ(1, std::any_cast<int32_t>(wave->events()[0].Argument()));
  EXPECT_EQ("Wave", wave->name());
  EXPECT_EQ(wave, Resources::Load<AnimationClip>("Animations/Wave")) << "compared by identity";

  AnimationClip* copy = Instantiate(wave);
  EXPECT_NE(wave, copy);
  EXPECT_EQ("Wave(Clone)", copy->name());
  EXPECT_EQ(0.5f, copy->length());
  EXPECT_EQ(1u, copy->events().size());
  Object::Destroy(copy);
  // Destroy is given a step to take effect before alive() is read.
  Step();
  EXPECT_FALSE(copy->alive()) << "a copy is destroyable";
  EXPECT_TRUE(wave->alive());
}

TEST_F(AnimationComponentTest, ABrokenClipManifestGivesItsErrorAndAnAbsentAsset) {
  ExpectConsoleError("Resources/Animations/Bad.anim.json: \"length\" is not a number");
  AddResource("Animations/Bad.anim.json", R"({"length": "long"})");
  EXPECT_EQ(nullptr, Resources::Load<AnimationClip>("Animations/Bad"));
}

TEST_F(AnimationComponentTest, StatesByNameAndInOrder) {
  ASSERT_EQ(2, animation->GetClipCount());
  EXPECT_EQ("Bow", animation->states()[0]->name());
  EXPECT_EQ("Wave", animation->states()[1]->name());
  EXPECT_EQ(wave, animation->GetClip("Wave"));
  EXPECT_EQ(0.5f, (*animation)["Wave"]->length());
  EXPECT_EQ(nullptr, (*animation)["Jump"]);
  animation->AddClip(bow, "Wave");
  EXPECT_EQ(bow, animation->GetClip("Wave")) << "a name given again takes the new clip";
  // By now the states "Bow" and "Wave" both hold the clip bow, so removing it by clip empties the
  // component.
  animation->RemoveClip(bow);
  EXPECT_EQ(0, animation->GetClipCount());
  animation->AddClip(wave, "Wave");
  animation->RemoveClip("Wave");
  EXPECT_EQ(nullptr, animation->GetClip("Wave"));
}

TEST_F(AnimationComponentTest, PlayAdvancesInPhase7AndAOnceClipStopsAtItsEnd) {
  EXPECT_TRUE(animation->Play());
  EXPECT_TRUE(animation->IsPlaying("Bow"));
  EXPECT_TRUE(animation->isPlaying());
  // Six steps make 0.12 s, past the event at 0.1 s and 0.6 of the clip's 0.2 s. The five steps
  // after that would reach 0.22 s, so the clip ends.
  StepFrames(6);
  EXPECT_EQ((std::vector<std::string>{"Step"}), probe->calls);
  EXPECT_NEAR(0.12f, (*animation)["Bow"]->time(), 1e-5f);
  EXPECT_NEAR(0.6f, (*animation)["Bow"]->normalizedTime(), 1e-4f);
  StepFrames(5);
  EXPECT_FALSE(animation->isPlaying());
  EXPECT_EQ(0.0f, (*animation)["Bow"]->time()) << "rewound";
}

TEST_F(AnimationComponentTest, ALoopingClipCallsItsEventsEveryLoopAndStopRewinds) {
  ASSERT_TRUE(animation->Play("Wave"));
  (*animation)["Wave"]->set_speed(2);
  StepFrames(25);  // 1 s of state time: two loops
  EXPECT_EQ((std::vector<std::string>{"Footstep(1)", "Footstep(1)"}), probe->calls);
  EXPECT_TRUE(animation->IsPlaying("Wave"));
  animation->Stop();
  EXPECT_FALSE(animation->isPlaying());
  EXPECT_EQ(0.0f, (*animation)["Wave"]->time());
  EXPECT_FALSE(animation->Play("Jump"));
}

TEST_F(AnimationComponentTest, CrossFadeMovesTheWeightsAndEndsTheFadedOutState) {
  animation->Play("Wave");
  StepFrames(5);
  animation->CrossFade("Bow", 0.1f);
  EXPECT_TRUE(animation->IsPlaying("Bow"));
  EXPECT_EQ(0.0f, (*animation)["Bow"]->weight());
  // Two steps are 0.04 s of the 0.1 s fade, hence the weights 0.4 and 0.6. Three more complete it,
  // which stops Wave and rewinds it.
  StepFrames(2);
  EXPECT_NEAR(0.4f, (*animation)["Bow"]->weight(), 1e-5f);
  EXPECT_NEAR(0.6f, (*animation)["Wave"]->weight(), 1e-5f);
  StepFrames(3);
  EXPECT_EQ(1.0f, (*animation)["Bow"]->weight());
  EXPECT_FALSE(animation->IsPlaying("Wave"));
  EXPECT_EQ(0.0f, (*animation)["Wave"]->time());
}

TEST_F(AnimationComponentTest, ADisabledComponentDoesNotAdvanceAndPlayAutomaticallyPlaysOnEnable) {
  animation->Play("Wave");
  animation->set_enabled(false);
  StepFrames(10);
  EXPECT_EQ(0.0f, (*animation)["Wave"]->time());
  animation->set_enabled(true);
  Step();
  EXPECT_NEAR(0.02f, (*animation)["Wave"]->time(), 1e-6f);

  Testing::SceneBuilder b;
  // playAutomatically is left at its default here, so the clip is already playing once the scene
  // is built.
  b.Object("Auto").Add<Animation>([this](Animation& a) { a.set_clip(wave); });
  auto* automatic = b.Build()[0]->GetComponent<Animation>();
  EXPECT_TRUE(automatic->IsPlaying("Wave"));
  animation->Sample();
}

TEST_F(AnimationComponentTest, CrossedEventsGoInTimeOrderAndEventsOfOneTimeInListOrder) {
  auto event = [](std::string text, float time) {
    AnimationEvent e;
    e.functionName = "Say";
    e.time = time;
    // The argument kind selects which parameter the event passes on; with String, Say receives
    // stringParameter.
    e.argument = AnimationEventArgument::String;
    e.stringParameter = std::move(text);
    return e;
  };
  // Deliberately out of time order, to show that the calls are sorted by time. b1 and b2 share 0.2
  // s and must keep their order in this list.
  const std::vector<AnimationEvent> events = {event("c", 0.3f), event("a", 0.1f), event("b1", 0.2f),
                                              event("start", 0), event("b2", 0.2f), event("d", 0.5f)};
  // A span leaves out its start and includes its end: 0.1 to 0.2 skips "a" but calls both b
  // events. Time 0 is the exception, since a span from 0 calls "start". With the length 1 and
  // looping, 0.4 to 1.35 calls "d" at 0.5, then wraps and calls "start" to "c" at 1.0 to 1.3; the
  // next "d" would come at 1.5.
  struct Case {
    float from, to;
    bool loop;
    std::vector<std::string> calls;
  } cases[] = {
      {0, 0.3f, false, {"Say(start)", "Say(a)", "Say(b1)", "Say(b2)", "Say(c)"}},
      {0.1f, 0.2f, false, {"Say(b1)", "Say(b2)"}},
      {0.3f, 0.4f, false, {}},
      {0.4f, 1.35f, true, {"Say(d)", "Say(start)", "Say(a)", "Say(b1)", "Say(b2)", "Say(c)"}},
  };
  // This local hides the fixture's probe of the same name.
  auto* probe = GameObject::Create("Probe")->AddComponent<EventProbe>();
  for (const Case& c : cases) {
    probe->calls.clear();
    SendCrossedEvents(events, c.from, c.to, 1, c.loop, *probe->gameObject());
    EXPECT_EQ(c.calls, probe->calls) << c.from << " to " << c.to;
  }
}

}  // namespace
}  // namespace Engine::Samples
