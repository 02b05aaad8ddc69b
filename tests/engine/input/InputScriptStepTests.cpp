/*
 * Plays input scripts in a stepped World and compares, frame by frame, what Input reports with
 * what the script asked for. The fixture builds a fixed scene and adds an EarlyUpdate hook that
 * records touches and the watched keys into touches_ and keys_. A test then calls PlayScript,
 * steps the World and compares those records, the printed script lines and the script's own state.
 * The scene has to exist before the first step, and has to be built again after a Relaunch.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/cameras/Camera.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/input/DragPath.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/InputScript.hpp"
#include "engine/input/ScriptArgs.hpp"
#include "engine/testing/SceneBuilder.hpp"
#include "engine/testing/WorldTest.hpp"

namespace Engine {
namespace {

using Lines = std::vector<std::string>;

struct SeenTouch {
  int32_t frame;
  int32_t finger;
  TouchPhase phase;
  Vector2 position;
  friend bool operator==(const SeenTouch&, const SeenTouch&) = default;
};

// Lets GoogleTest print a readable touch when a comparison fails; the phase appears as its number.
std::ostream& operator<<(std::ostream& out, const SeenTouch& t) {
  return out << "frame " << t.frame << " finger " << t.finger << " phase " << static_cast<int>(t.phase) << " at ("
             << t.position.x << ", " << t.position.y << ")";
}

// Bit n of mask stands for layer n, and -1 sets every bit. The callback captures by value, so it
// stays valid even if the builder runs it after this function has returned.
void MakeCamera(Testing::SceneBuilder& b, const char* name, float x, float depth, int32_t mask, bool enabled = true) {
  b.Object(name).At(x, 0, -10).Add<Camera>([=](Camera& c) {
    c.set_orthographic(true);
    c.set_orthographicSize(5);
    c.set_depth(depth);
    c.set_cullingMask(mask);
    c.set_enabled(enabled);
  });
}

// Four cameras (one disabled, the deepest) and objects on three layers: three toys in a box on layer
// 0, a bird on layer 8, a stone on layer 3 that no camera shows, and an inactive box.
class InputScriptStepTests : public Testing::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    BuildScene();
  }

  // Runs from SetUp and again after each Relaunch in the failures test, so it first empties the
  // records of the previous World.
  void BuildScene() {
    touches_.clear();
    keys_.clear();
    Testing::SceneBuilder b;
    // The cameras stand at different x positions, so one object lands on a different screen point
    // in each of them, and the recorded position tells which camera was chosen.
    MakeCamera(b, "WorldCamera", 0, 0, 1 << 0);
    MakeCamera(b, "TopCamera", 10, 1, (1 << 0) | (1 << 8));
    // Deeper than TopCamera, but its layer 5 holds no object of this scene, so a choice made by
    // depth alone would pick it wrongly.
    MakeCamera(b, "UiCamera", 50, 2, 1 << 5);
    MakeCamera(b, "OffCamera", 90, 9, -1, false);
    auto& toys = b.Object("Toys");
    toys.Child("Toy").At(1, 0, 0);
    toys.Child("Toy").At(2, 1, 0);
    toys.Child("Toy").At(3, 2, 0);
    b.Object("Bird").Layer(8).At(11, 3, 0);
    b.Object("Stone").Layer(3);
    auto& box = b.Object("Box").Inactive();
    b.Build();
    box_ = box.gameObject();
    world().AddFramePoint(FramePoint::EarlyUpdate, [this] {
      for (int32_t i = 0; i < Input::touchCount(); ++i) {
        Engine::Touch t = Input::GetTouch(i);
        touches_.push_back({Time::frameCount(), t.fingerId, t.phase, t.position});
      }
      if (Input::GetKeyDown(KeyCode::Escape)) keys_.push_back(std::to_string(Time::frameCount()) + " back down");
      if (Input::GetKeyUp(KeyCode::Escape)) keys_.push_back(std::to_string(Time::frameCount()) + " back up");
      if (Input::GetKeyDown(KeyCode::A)) keys_.push_back(std::to_string(Time::frameCount()) + " A down");
    });
  }

  // Gives the expected screen point of the match-th object at path, counted from 0, as the named
  // camera projects it. Nothing is checked here, so the camera and that many matches have to
  // exist.
  static Vector2 Seen(const char* camera, const char* path, int32_t match = 0) {
    return Vector2(GameObject::Find(camera)->GetComponent<Camera>()->WorldToScreenPoint(
        GameObject::FindAll(path)[static_cast<size_t>(match)]->transform()->position()));
  }
  // Steps until the World quits, at most the frames.
  void StepUntilQuit(int32_t frames) {
    for (int32_t i = 0; i < frames && !world().hasQuit(); ++i) Step();
  }

  std::vector<SeenTouch> touches_;
  Lines keys_;
  GameObject* box_ = nullptr;
};

TEST_F(InputScriptStepTests, StepsRunInOrderEachPrintedAsItStarts) {
  auto script = PlayScript(
      "wait-active Box\n"
      "2 key A down   # a frame line plays beside the steps\n"
      "back\n"
      "wait 0.1\n"
      "tap 10 20\n"
      "end\n"
      "tap 30 40\n");
  ASSERT_NE(script, nullptr);
  // The box is still inactive in frames 1 to 3, so the first step holds the script back. It passes
  // in frame 4, where \"back\" starts at once and keeps frames 4 and 5. The wait of 0.1 runs from
  // frame 6 to 11, that is five frames of 0.02 s, the tap takes 11 and 12, and \"end\" quits in 13
  // before the last tap.
  StepFrames(3);
  EXPECT_FALSE(script->finished());
  box_->SetActive(true);
  StepUntilQuit(20);
  EXPECT_EQ(scriptLines().values(),
            (Lines{"0001 > wait-active Box", "0004 > back", "0006 > wait 0.1", "0011 > tap 10 20", "0013 > end"}))
      << "a step that leaves the frame's input alone lets the next start in the same frame";
  EXPECT_EQ(keys_, (Lines{"2 A down", "4 back down", "5 back up"}));
  EXPECT_EQ(touches_,
            (std::vector<SeenTouch>{{11, 0, TouchPhase::Began, {10, 20}}, {12, 0, TouchPhase::Ended, {10, 20}}}));
  EXPECT_TRUE(world().hasQuit()) << "end quits the run";
  EXPECT_EQ(Time::frameCount(), 13);
  EXPECT_TRUE(script->ended());
  EXPECT_EQ(script->failure(), "");
}

TEST_F(InputScriptStepTests, ShotsAreHandedOverInTheFrameTheirStepsRunInAndDroppedWhenNobodyTakesThem) {
  auto script = PlayScript(
      "shot first\n"
      "shot \"floor 0\"\n"
      "wait 0.04\n"
      "shot dropped\n"
      "wait 0.04\n"
      "shot last\n"
      "tap 10 20\n");
  ASSERT_NE(script, nullptr);
  std::vector<Lines> taken;
  world().AddFramePoint(FramePoint::PostLateUpdate, [&] {
    // Frame 3 is left out on purpose, so 8 frames give 7 entries, for frames 1, 2, 4, 5, 6, 7 and
    // 8. The shot of frame 3 must not turn up in frame 4's entry, while \"last\" is found in the
    // fourth entry, which is frame 5.
    if (Time::frameCount() != 3) taken.push_back(script->TakeShots());
  });
  StepFrames(8);
  EXPECT_EQ(taken, (std::vector<Lines>{{"first", "floor 0"}, {}, {}, {"last"}, {}, {}, {}}))
      << "a shot is taken in its step's frame, beside the next step, and a frame not taken forgets its own";
  EXPECT_EQ(scriptLines().values(),
            (Lines{"0001 > shot first", "0001 > shot \"floor 0\"", "0001 > wait 0.04", "0003 > shot dropped",
                   "0003 > wait 0.04", "0005 > shot last", "0005 > tap 10 20"}));
  EXPECT_EQ(touches_.size(), 2u) << "the tap after the shot runs in the shot's frame";
}

TEST_F(InputScriptStepTests, PointsProjectThroughTheDeepestEnabledCameraShowingTheirLayer) {
  ASSERT_NE(PlayScript("touch 0 @Toys/Toy\n"
                       "move 0 @\"Toys/Toy\"[1]\n"
                       "move 0 @Toys/Toy[-1] via \"WorldCamera\"\n"
                       "touch 1 @Bird\n"
                       "up 0\n"
                       "up 1\n"),
            nullptr);
  StepFrames(7);
  // The toys are on layer 0, which both WorldCamera and TopCamera show, so the deeper TopCamera
  // wins until \"via\" names the other. Index [1] is the second toy and [-1] the last, which is
  // match 2 in Seen. Each line takes a frame of its own, and a finger that the line does not
  // mention is reported as Stationary while it stays down.
  EXPECT_EQ(touches_, (std::vector<SeenTouch>{
                          {1, 0, TouchPhase::Began, Seen("TopCamera", "Toys/Toy")},
                          {2, 0, TouchPhase::Moved, Seen("TopCamera", "Toys/Toy", 1)},
                          {3, 0, TouchPhase::Moved, Seen("WorldCamera", "Toys/Toy", 2)},
                          {4, 0, TouchPhase::Stationary, Seen("WorldCamera", "Toys/Toy", 2)},
                          {4, 1, TouchPhase::Began, Seen("TopCamera", "Bird")},
                          {5, 0, TouchPhase::Ended, Seen("WorldCamera", "Toys/Toy", 2)},
                          {5, 1, TouchPhase::Stationary, Seen("TopCamera", "Bird")},
                          {6, 1, TouchPhase::Ended, Seen("TopCamera", "Bird")},
                      }));
}

TEST_F(InputScriptStepTests, DragMovesAlongItsPointsOverItsFrames) {
  ASSERT_NE(PlayScript("drag 3 0 0 @Toys/Toy 100 0 in 4\ntap 5 5\n"), nullptr);
  StepFrames(8);
  Vector2 start(0, 0), toy = Seen("TopCamera", "Toys/Toy"), end(100, 0);
  std::vector<SeenTouch> expected{{1, 3, TouchPhase::Began, start}};
  // The touch begins in frame 1, moves in frames 2 to 5 and ends in frame 6. These points come
  // from DragPath itself, so the last check compares step 2 of 4 with the middle point directly.
  for (int32_t i = 1; i <= 4; ++i)
    expected.push_back({1 + i, 3, TouchPhase::Moved, DragPath::PointAfter({start, toy, end}, i, 4)});
  expected.push_back({6, 3, TouchPhase::Ended, end});
  expected.push_back({7, 0, TouchPhase::Began, {5, 5}});
  expected.push_back({8, 0, TouchPhase::Ended, {5, 5}});
  EXPECT_EQ(touches_, expected);
  EXPECT_EQ(touches_[2].position, toy) << "halfway through, the drag is at the middle point";
}

// A step that cannot run stops the script in its first frame, or when it has waited too long; the
// World quits at the end of that frame and no later line runs.
TEST_F(InputScriptStepTests, FailuresNameTheLineAndQuit) {
  struct Case {
    const char* script;
    const char* failure;
    int32_t frame;
    const char* failingLine;
  };
  // The frame column follows from the steps before the failing one: \"wait 0.04\" lasts two
  // frames, so the tap after it fails in frame 3. With three toys the valid indexes are 0 to 2 and
  // -1 to -3, which puts [3] and [-4] just outside.
  const Case cases[] = {
      {"wait 0.04\ntap @Ghost\ntap 1 1\n", "input test:2: no active object \"Ghost\"", 3, "tap @Ghost"},
      {"tap @Toys/Toy[3]\n", "input test:1: no active object \"Toys/Toy\"[3]", 1, "tap @Toys/Toy[3]"},
      {"tap @Toys/Toy[-4]\n", "input test:1: no active object \"Toys/Toy\"[-4]", 1, "tap @Toys/Toy[-4]"},
      {"tap @Stone\n", "input test:1: no enabled camera shows layer 3 of \"Stone\"", 1, "tap @Stone"},
      {"tap @Toys/Toy via Nope\n", "input test:1: no enabled camera \"Nope\"", 1, "tap @Toys/Toy via Nope"},
      {"tap @Toys/Toy via OffCamera\n", "input test:1: no enabled camera \"OffCamera\"", 1,
       "tap @Toys/Toy via OffCamera"},
      {"wait-active Ghost 3\n", "input test:1: timed out after 3 frame(s) waiting for \"Ghost\" to be active", 3,
       "wait-active Ghost 3"},
      {"wait-active Ghost\n", "input test:1: timed out after 500 frame(s) waiting for \"Ghost\" to be active", 500,
       "wait-active Ghost"},
      {"move 2 10 10\n", "input test:1: finger 2 is not down", 1, "move 2 10 10"},
      {"up 2\n", "input test:1: finger 2 is not down", 1, "up 2"},
      {"touch 2 1 1\ntouch 2 1 1\n", "input test:2: finger 2 is already down", 2, "touch 2 1 1"},
      {"touch 0 1 1\ntap 5 5\n", "input test:2: finger 0 is already down", 2, "tap 5 5"},
      {"touch 1 1 1\ndrag 1 0 0 1 1 in 2\n", "input test:2: finger 1 is already down", 2, "drag 1 0 0 1 1 in 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    auto script = PlayScript(c.script);
    ASSERT_NE(script, nullptr);
    // The bound of 600 leaves room for the default timeout of 500 frames, the longest case in the
    // table.
    StepUntilQuit(600);
    EXPECT_EQ(script->failure(), c.failure);
    EXPECT_TRUE(world().hasQuit());
    EXPECT_EQ(Time::frameCount(), c.frame);
    // The World has quit, but ended() stays false, which tells a failure from a script that
    // reached its \"end\" step.
    EXPECT_FALSE(script->ended());
    ASSERT_FALSE(scriptLines().values().empty());
    EXPECT_TRUE(scriptLines().last().ends_with(std::string("> ") + c.failingLine))
        << "the failing step is the last printed";
    // The next case needs an empty list of lines, a frame count that starts over and a scene with
    // its recording hook, so these three calls come after the checks of this case.
    scriptLines().Clear();
    Relaunch();
    BuildScene();
  }
}

// Counts the frames it shakes the gyroscope: "shake N".
class ShakeStep final : public ScriptStep {
 public:
  explicit ShakeStep(int32_t frames) : frames_(frames) {}
  Status Run(StepFrame& frame, std::string&) override {
    // done_ goes up before it is used, so the rates run 1, 2 ... and the step reports Done in the
    // same frame that sends the last one.
    frame.input.Gyro({static_cast<float>(++done_), 0, 0});
    return done_ == frames_ ? Status::Done : Status::Running;
  }

 private:
  int32_t frames_, done_ = 0;
};

TEST_F(InputScriptStepTests, TheProgramsOwnSteps) {
  InputScript::RegisterStep("shake", [](const ScriptArgs& args, std::string& error) -> std::unique_ptr<ScriptStep> {
    int32_t frames = 0;
    // A factory refuses its arguments by returning null with error filled in; Parse then fails too
    // and puts the script name and line in front. Count is tested first, so Int reads a value that
    // is there.
    if (!args.Count(1, error) || !args.Int(0, frames, error)) return nullptr;
    return std::make_unique<ShakeStep>(frames);
  });
  std::string error;
  EXPECT_EQ(InputScript::Parse("shake\n", "test", error), nullptr);
  EXPECT_EQ(error, "input test:1: \"shake\" takes 1 value(s), 0 given");
  auto script = PlayScript("shake 3\ntap 1 1\n");
  ASSERT_NE(script, nullptr);
  std::vector<float> rates;
  world().AddFramePoint(FramePoint::EarlyUpdate, [&] { rates.push_back(Input::gyro().rotationRateUnbiased().x); });
  StepFrames(5);
  // The step sends rates in frames 1 to 3, and the last one stays in force afterwards. The tap
  // waits for frame 4 because the step still used the input of frame 3.
  EXPECT_EQ(rates, (std::vector<float>{1, 2, 3, 3, 3}));
  EXPECT_EQ(scriptLines().values(), (Lines{"0001 > shake 3", "0004 > tap 1 1"}));
  EXPECT_TRUE(script->finished());
}

}  // namespace
}  // namespace Engine
