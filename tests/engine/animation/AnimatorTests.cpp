/*
 * Tests the state machine that an AnimatorController describes, using one door controller in JSON
 * with two layers. Tests set parameters or call Play, step the world by 0.02 s at a time, and
 * check the current state, its normalized time and the calls recorded by EventProbe. Much of the
 * file pins down what survives disabling: parameters return to their defaults when the animator
 * goes off, the states when it comes back on, unless keepStateOnDisable is set. The closing tests
 * cover unknown names, a destroyed controller and broken manifests.
 */
#include "engine/animation/Animator.hpp"

#include <gtest/gtest.h>

#include "engine/core/Time.hpp"
#include "engine/testing/SceneBuilder.hpp"
#include "tests/engine/animation/AnimationTest.hpp"

namespace Engine::Samples {
namespace {

// A door: Closed -(Open trigger)-> Opening -(exit time 1)-> Open; any state -(Slam trigger)-> Closed;
// Open -(Speed > 2 and not Locked)-> Swinging; a second layer "Face" with two states and an int.
constexpr std::string_view kDoor = R"({
  "parameters": [{"name": "Open", "type": "Trigger"}, {"name": "Locked", "type": "Bool", "default": true},
                 {"name": "Speed", "type": "Float", "default": 0.5}, {"name": "Mood", "type": "Int", "default": 3},
                 {"name": "Slam", "type": "Trigger"}],
  "layers": [
    {"name": "Base Layer", "defaultState": "Closed",
     "states": [{"name": "Open", "length": 2, "loop": true},
                {"name": "Closed"},
                {"name": "Opening", "length": 0.5, "events": [{"function": "Step", "time": 0.1},
                                                            {"function": "Footstep", "time": 0.3, "int": 2}]},
                {"name": "Swinging", "length": 1, "loop": true, "speed": 2,
                 "events": [{"function": "Say", "time": 0.25, "string": "creak"}]}],
     "transitions": [{"from": "Closed", "to": "Opening", "conditions": [{"parameter": "Open", "mode": "If"}]},
                     {"from": "Opening", "to": "Open", "exitTime": 1},
                     {"from": "Open", "to": "Swinging", "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 2},
                                                                     {"parameter": "Locked", "mode": "IfNot"}]},
                     {"to": "Closed", "conditions": [{"parameter": "Slam", "mode": "If"}]}]},
    {"name": "Face", "weight": 0.25,
     "states": [{"name": "Calm"}, {"name": "Angry"}],
     "transitions": [{"from": "Calm", "to": "Angry", "conditions": [{"parameter": "Mood", "mode": "Less", "threshold": 0}]}]}]})";

// Reads the door's state in Update (before phase 7) and in LateUpdate (after it).
class PhaseProbe : public Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Engine.Samples", typeName = "PhaseProbe";
  void Update() override { seen.push_back(State("update")); }
  void LateUpdate() override { seen.push_back(State("late")); }
  // Needs an Animator with at least one layer on the same object. Only the two states that the
  // trigger test moves between are told apart; the rest read as "other".
  std::string State(const std::string& pass) const {
    auto* animator = GetComponent<Animator>();
    auto info = animator->GetCurrentAnimatorStateInfo(0);
    return pass + ":" + (info.IsName("Opening") ? "Opening" : info.IsName("Closed") ? "Closed" : "other");
  }
  std::vector<std::string> seen;
};

class AnimatorTest : public AnimationTest {
 protected:
  // The controller is assigned while the object is being built, so the door already stands in its
  // default states when a test begins. The assertion on the load keeps a broken manifest from
  // running the test bodies.
  void SetUp() override {
    AnimationTest::SetUp();
    AddResource("Doors/Door.controller.json", kDoor);
    controller = Resources::Load<AnimatorController>("Doors/Door");
    ASSERT_NE(nullptr, controller);
    Testing::SceneBuilder b;
    b.Object("Door").Add<EventProbe>().Add<Animator>([this](Animator& a) { a.set_runtimeAnimatorController(controller); })
        .Add<PhaseProbe>();
    door = b.Build()[0];
    animator = door->GetComponent<Animator>();
    probe = door->GetComponent<EventProbe>();
  }
  // Takes the bare state name or one with its layer in front, such as "Base Layer.Closed".
  bool Is(const char* state, int32_t layer = 0) const {
    return animator->GetCurrentAnimatorStateInfo(layer).IsName(state);
  }

  AnimatorController* controller = nullptr;
  GameObject* door = nullptr;
  Animator* animator = nullptr;
  EventProbe* probe = nullptr;
};

TEST_F(AnimatorTest, ParametersAndLayersStartAtTheControllersDefaultsInItsOrder) {
  std::vector<std::string> names;
  for (const auto& p : animator->parameters()) names.push_back(p.name);
  EXPECT_EQ((std::vector<std::string>{"Open", "Locked", "Speed", "Mood", "Slam"}), names);
  EXPECT_TRUE(animator->GetBool("Locked"));
  EXPECT_EQ(0.5f, animator->GetFloat(Animator::StringToHash("Speed")));
  EXPECT_EQ(3, animator->GetInteger("Mood"));
  EXPECT_FALSE(animator->GetBool("Open"));
  // The base layer lists Open first but names Closed as its defaultState. Face names none and so
  // starts in its first state, Calm.
  EXPECT_TRUE(Is("Closed"));
  EXPECT_TRUE(Is("Base Layer.Closed"));
  EXPECT_TRUE(Is("Calm", 1));
  EXPECT_EQ(2, animator->layerCount());
  EXPECT_EQ("Face", animator->GetLayerName(1));
  EXPECT_EQ(1, animator->GetLayerIndex("Face"));
  // The manifest gives the base layer no weight, which counts as 1; Face asks for 0.25.
  EXPECT_EQ(1.0f, animator->GetLayerWeight(0));
  EXPECT_EQ(0.25f, animator->GetLayerWeight(1));
  EXPECT_FALSE(Has(ComponentType::Of<Animator>().frameHooks(), HookFlags::Update))
      << "Update(dt) is no per-frame hook; phase 7 advances the animator";
  // The fixed hash (CRC-32) is the same everywhere.
  EXPECT_EQ(static_cast<int32_t>(0x3610A686u), Animator::StringToHash("hello"));
}

TEST_F(AnimatorTest, ATriggerFiresItsTransitionOnceInPhase7AndIsConsumed) {
  animator->SetTrigger("Open");
  EXPECT_TRUE(animator->GetBool("Open")) << "a trigger reads as set until a transition takes it";
  Step();
  EXPECT_EQ((std::vector<std::string>{"update:Closed", "late:Opening"}), door->GetComponent<PhaseProbe>()->seen);
  EXPECT_FALSE(animator->GetBool("Open"));
  EXPECT_EQ(0.0f, animator->GetCurrentAnimatorStateInfo(0).normalizedTime) << "the new state starts at 0";
  // Back in Closed, a trigger that was still set would open the door again on the next step.
  animator->Play("Closed");
  Step();
  EXPECT_TRUE(Is("Closed")) << "the consumed trigger fires nothing more";

  animator->SetTrigger("Open");
  animator->ResetTrigger("Open");
  Step();
  EXPECT_TRUE(Is("Closed"));
}

TEST_F(AnimatorTest, ExitTimesAnyStateAndConditionsOnEveryParameterType) {
  animator->SetTrigger("Open");
  Step();
  // Opening started at 0 in the step before. 0.48 s is 0.96 of its 0.5 s, just short of the exit
  // time; one more step reaches 0.5 s and takes the transition.
  StepSeconds(0.48f);
  EXPECT_TRUE(Is("Opening"));
  Step();
  EXPECT_TRUE(Is("Open")) << "the exit time 1 of a 0.5 s state";

  // Speed is now above the threshold 2, but Locked still has its default true, and the transition
  // needs it false.
  animator->SetFloat("Speed", 3);
  Step();
  EXPECT_TRUE(Is("Open")) << "both conditions must hold";
  animator->SetBool("Locked", false);
  Step();
  EXPECT_TRUE(Is("Swinging"));

  animator->SetInteger("Mood", -1);
  Step();
  EXPECT_TRUE(Is("Angry", 1)) << "each layer takes its own transitions";

  // The transition has no "from", so it also leaves Swinging, which no transition of its own leads
  // out of.
  animator->SetTrigger("Slam");
  Step();
  EXPECT_TRUE(Is("Closed")) << "an any-state transition";
  EXPECT_FALSE(animator->GetBool("Slam"));
}

TEST_F(AnimatorTest, StateTimeAdvancesByScaledTimeAnimatorSpeedAndStateSpeed) {
  animator->Play("Swinging");
  // 0.2 s of world time x 0.5 animator speed x 2 state speed is 0.2 s of state time, and the state
  // is 1 s long, so the normalized time is 0.2 as well.
  animator->set_speed(0.5f);
  StepSeconds(0.2f);
  AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_NEAR(0.2f, info.normalizedTime, 1e-5f);
  EXPECT_EQ(2.0f, info.speed);
  EXPECT_TRUE(info.loop);
  EXPECT_EQ(1.0f, info.length);
  Time::set_timeScale(0);
  Step();
  EXPECT_NEAR(0.2f, animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1e-5f);
}

TEST_F(AnimatorTest, ClipEventsCrossedInAStepCallTheirMethodsByName) {
  animator->SetTrigger("Open");
  Step();  // into Opening at 0
  // Four steps reach 0.08 s, short of the event at 0.1 s; the fifth reaches it. The 0.2 s after
  // that bring the state to 0.3 s, where Footstep is due.
  StepFrames(4);
  EXPECT_TRUE(probe->calls.empty());
  Step();
  EXPECT_EQ((std::vector<std::string>{"Step"}), probe->calls) << "an event at 0.1 s, reached in the fifth step";
  StepSeconds(0.2f);
  EXPECT_EQ((std::vector<std::string>{"Step", "Footstep(2)"}), probe->calls);

  probe->calls.clear();
  // Starts at a given time of 0, so the single Update below covers 0 to 2 s of state time. The
  // event at 0.25 s is therefore crossed at 0.25 and at 1.25.
  animator->Play("Swinging", 0, 0.0f);
  animator->Update(1.0f);  // two loops at speed 2
  EXPECT_EQ((std::vector<std::string>{"Say(creak)", "Say(creak)"}), probe->calls) << "once per loop crossed";
}

TEST_F(AnimatorTest, AnEventWithoutReceiverIsAConsoleError) {
  ExpectConsoleError("SendMessage \"Step\" has no receiver");
  door->GetComponent<EventProbe>()->set_enabled(false);  // disabled receivers still get messages
  Object::DestroyImmediate(door->GetComponent<EventProbe>());
  animator->SetTrigger("Open");
  // The first step only enters Opening; the other nine bring it to 0.18 s. That passes the Step
  // event at 0.1 s but not Footstep at 0.3 s, so just one event lacks its receiver.
  StepSeconds(0.2f);
}

TEST_F(AnimatorTest, AReEnabledAnimatorIsBackAtTheControllersDefaults) {
  animator->SetBool("Locked", false);
  animator->SetTrigger("Open");
  Step();
  animator->SetLayerWeight(1, 1);
  // No step lies between the two calls: turning the animator off and on is enough to reset states,
  // parameters and layer weights.
  animator->set_enabled(false);
  animator->set_enabled(true);
  EXPECT_TRUE(Is("Closed"));
  EXPECT_TRUE(animator->GetBool("Locked"));
  EXPECT_EQ(0.25f, animator->GetLayerWeight(1));

  animator->SetTrigger("Open");
  Step();
  door->SetActive(false);
  StepFrames(3);
  door->SetActive(true);
  EXPECT_TRUE(Is("Closed")) << "deactivating the object resets too";

  // From here on the state and the parameters must outlast deactivation. Mood becomes 7 because
  // that differs from the default 3 and, not being below 0, leaves the Face layer in Calm.
  animator->set_keepStateOnDisable(true);
  animator->SetTrigger("Open");
  Step();
  animator->SetInteger("Mood", 7);
  door->SetActive(false);
  StepFrames(3);
  door->SetActive(true);
  EXPECT_TRUE(Is("Opening"));
  EXPECT_EQ(7, animator->GetInteger("Mood"));
  EXPECT_EQ(0.0f, animator->GetCurrentAnimatorStateInfo(0).normalizedTime) << "an inactive animator does not advance";
}

TEST_F(AnimatorTest, ADisabledAnimatorKeepsShowingItsStateUntilEnabledAgain) {
  animator->Play("Open", 0, 0.5f);
  animator->SetBool("Locked", false);
  // Disabling acts in two parts. The parameters are reset at once, while the state stays at Open
  // with its time 0.5 and returns to Closed only on enabling. This is why the Mood sent in between
  // is still there afterwards.
  animator->set_enabled(false);
  StepFrames(3);
  EXPECT_TRUE(Is("Open"));
  EXPECT_EQ(0.5f, animator->GetCurrentAnimatorStateInfo(0).normalizedTime);
  EXPECT_TRUE(animator->GetBool("Locked")) << "its parameters are back at the defaults at once";
  animator->SetInteger("Mood", 7);
  animator->set_enabled(true);
  EXPECT_TRUE(Is("Closed"));
  EXPECT_TRUE(animator->GetBool("Locked"));
  EXPECT_EQ(7, animator->GetInteger("Mood")) << "what was sent while disabled counts once enabled";
}

// Sends its parameters whenever it is enabled, as a character does for its body animator.
class ParameterSender : public Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Engine.Samples", typeName = "ParameterSender";
  void OnEnable() override {
    auto* animator = GetComponent<Animator>();
    animator->SetInteger("Mood", 7);
    animator->SetBool("Locked", false);
  }
};

TEST_F(AnimatorTest, ParametersSentOnEnableSurviveAReactivationInEitherComponentOrder) {
  // On reactivation the sender's OnEnable may run before or after the animator's. Both orders must
  // keep the sent values, which works because the parameters were reset on deactivation and
  // enabling does not reset them again.
  for (bool senderFirst : {true, false}) {
    Testing::SceneBuilder b;
    auto addAnimator = [this](Animator& a) { a.set_runtimeAnimatorController(controller); };
    if (senderFirst)
      b.Object("Character").Add<ParameterSender>().Add<Animator>(addAnimator);
    else
      b.Object("Character").Add<Animator>(addAnimator).Add<ParameterSender>();
    GameObject* character = b.Build()[0];
    auto* body = character->GetComponent<Animator>();
    body->Play("Open", 0, 0.5f);
    // Nobody sends Speed again, so it shows that the reset did happen: 1.5 must go back to 0.5.
    body->SetFloat("Speed", 1.5f);
    character->SetActive(false);
    Step();
    character->SetActive(true);
    EXPECT_EQ(7, body->GetInteger("Mood")) << (senderFirst ? "sender first" : "animator first");
    EXPECT_FALSE(body->GetBool("Locked")) << (senderFirst ? "sender first" : "animator first");
    EXPECT_EQ(0.5f, body->GetFloat("Speed")) << "what nobody re-sent is back at its default";
    EXPECT_TRUE(body->GetCurrentAnimatorStateInfo(0).IsName("Closed"));

    // Turning the animator off puts Mood back to 3. Toggling the sender runs its OnEnable again
    // while the animator is still off, and that 7 must hold once the animator is on.
    body->set_enabled(false);
    character->GetComponent<ParameterSender>()->set_enabled(false);
    character->GetComponent<ParameterSender>()->set_enabled(true);
    body->set_enabled(true);
    EXPECT_EQ(7, body->GetInteger("Mood")) << "sent while the animator was off";
  }
}

TEST_F(AnimatorTest, PlayCrossFadeAndTheTestHook) {
  animator->Play("Open", 0, 0.25f);
  EXPECT_TRUE(Is("Open"));
  EXPECT_EQ(0.25f, animator->GetCurrentAnimatorStateInfo(0).normalizedTime);
  animator->Play("Open");
  EXPECT_EQ(0.25f, animator->GetCurrentAnimatorStateInfo(0).normalizedTime) << "the playing state keeps its time";
  // No layer index is given; the state is found by its name with the layer in front. The 0.3 s do
  // not delay the switch or leave a transition running.
  animator->CrossFade("Face.Angry", 0.3f);
  EXPECT_TRUE(Is("Angry", 1)) << "the first layer with the state, switched at once";
  EXPECT_FALSE(animator->IsInTransition(1));
  EXPECT_TRUE(animator->HasState(1, Animator::StringToHash("Angry")));
  EXPECT_FALSE(animator->HasState(0, Animator::StringToHash("Angry")));

  // The last argument sets the transition flag, which stays up through a step until Play clears
  // it. Half of Opening is 0.25 s, and one step makes 0.27 s, so the exit time cannot move the
  // layer on meanwhile.
  animator->SetStateForTest(0, "Opening", 0.5f, true);
  EXPECT_TRUE(animator->IsInTransition(0));
  EXPECT_EQ(0.5f, animator->GetCurrentAnimatorStateInfo(0).normalizedTime);
  Step();
  EXPECT_TRUE(animator->IsInTransition(0));
  animator->Play("Closed");
  EXPECT_FALSE(animator->IsInTransition(0));
  EXPECT_THROW(animator->SetStateForTest(0, "Nowhere", 0, false), ArgumentError);
}

TEST_F(AnimatorTest, PlaybackModeHoldsPhase7ButUpdateStillSteps) {
  animator->Play("Open", 0, 0.0f);
  animator->StartPlayback();
  // Steps leave the time alone during playback mode, but a direct Update(0.5) moves the 2 s state
  // by 0.25. After StopPlayback one step adds 0.02 / 2 = 0.01.
  StepFrames(5);
  EXPECT_EQ(0.0f, animator->GetCurrentAnimatorStateInfo(0).normalizedTime);
  animator->Update(0.5f);
  EXPECT_EQ(0.25f, animator->GetCurrentAnimatorStateInfo(0).normalizedTime);
  animator->StopPlayback();
  Step();
  EXPECT_NEAR(0.26f, animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1e-5f);
}

TEST_F(AnimatorTest, UnknownNamesAreWarningsAndChangeNothing) {
  // Three kinds of mismatch: a parameter that does not exist, an int sent to a Bool, and a state
  // that no layer has.
  animator->SetBool("Nope", true);
  animator->SetInteger("Locked", 1);
  animator->Play("Nowhere");
  EXPECT_FALSE(animator->GetBool("Nope"));
  EXPECT_TRUE(animator->GetBool("Locked"));
  EXPECT_TRUE(Is("Closed"));
  int32_t warnings = 0;
  for (const ConsoleEntry& entry : console().entries()) warnings += entry.level == ConsoleLevel::Warning;
  EXPECT_EQ(3, warnings);
}

TEST_F(AnimatorTest, ADestroyedControllerLeavesAnEmptyAnimator) {
  // PhaseProbe asks for layer 0 in every frame, and without its controller the animator has no
  // layers, so the probe is switched off before the frames are stepped.
  door->GetComponent<PhaseProbe>()->set_enabled(false);
  Object::DestroyImmediate(controller);
  EXPECT_EQ(0, animator->layerCount());
  EXPECT_TRUE(animator->parameters().empty());
  EXPECT_FALSE(animator->GetBool("Locked"));
  EXPECT_FALSE(animator->IsInTransition(0));
  StepFrames(3);
  animator->SetTrigger("Open");  // a warning, no change
}

// Runs on the plain AnimationTest fixture, as no door is needed to load a manifest.
TEST_F(AnimationTest, ABrokenControllerGivesItsErrorAndAnAbsentAsset) {
  struct Case {
    const char* json;
    const char* error;
  };
  // The error texts are fragments of the expected messages. Some cases lean on defaults: the
  // parameter "F" gives no type, and its default type does not accept Equals; the state with an
  // event at 2 s gives no length, and its default length ends before that.
  const Case cases[] = {
      {"[1]", "a manifest is a JSON object"},
      {R"({"parameters": [{"name": "A", "type": "Colour"}]})", "\"type\" is not a known"},
      {R"({"parameters": [{"name": "A"}, {"name": "A"}]})", "the parameter \"A\" is named twice"},
      {R"({"layers": [{"states": []}]})", "has no state"},
      {R"({"layers": [{"states": [{"name": "S", "length": -1}]}]})", "\"length\" is negative"},
      {R"({"layers": [{"states": [{"name": "S"}], "transitions": [{"to": "T", "exitTime": 1}]}]})",
       "missing state \"T\""},
      {R"({"parameters": [{"name": "F"}], "layers": [{"states": [{"name": "S"}],
           "transitions": [{"to": "S", "conditions": [{"parameter": "F", "mode": "Equals"}]}]}]})",
       "the condition mode Equals does not fit the parameter \"F\""},
      {R"({"layers": [{"states": [{"name": "S"}], "transitions": [{"to": "S"}]}]})",
       "neither conditions nor an exit time"},
      {R"({"layers": [{"states": [{"name": "S", "events": [{"function": "F", "time": 2}]}]}]})",
       "lies after the end"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    // A path of its own for each case, so that no load can meet the manifest of an earlier one.
    std::string path = "Bad/Door" + std::to_string(i);
    ExpectConsoleError("Resources/" + path + ".controller.json: ");
    ExpectConsoleError(cases[i].error);
    AddResource(path + ".controller.json", cases[i].json);
    EXPECT_EQ(nullptr, Resources::Load<AnimatorController>(path)) << cases[i].error;
    // The broken asset must stay absent when asked for by the base type too.
    EXPECT_EQ(nullptr, Resources::Load<Object>(path)) << cases[i].error;
  }
}

}  // namespace
}  // namespace Engine::Samples
