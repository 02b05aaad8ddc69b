/*
 * Boots whole worlds in process through RunWorld and RunMain and checks the exit code, the
 * console, the written files and the frames that were run. The fixture lays out a small content
 * folder whose boot scene holds a Probe; a test then changes the options and watches the run from
 * its setup callback and from frame points. Probe reports through the static Events list, which is
 * cleared before each test but not between two runs inside one. An exit code of 0 stands for a
 * clean run, 1 for content, setup, trace or script steps that fail, and 2 for arguments or input
 * files that are rejected.
 */
#include "engine/runner/RunWorld.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Application.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Clocks.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/WallClock.hpp"
#include "engine/core/World.hpp"
#include "engine/files/Files.hpp"
#include "engine/random/Random.hpp"
#include "engine/threads/ThreadPool.hpp"
#include "engine/ports/LocalAnalytics.hpp"
#include "engine/ports/Ports.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/InputScript.hpp"
#include "engine/input/ScriptArgs.hpp"
#include "tests/engine/runner/RunnerSamples.hpp"

namespace Engine {
namespace {

using Lines = std::vector<std::string>;
using RunnerSamples::CapturedConsole;
using RunnerSamples::FastRun;
using RunnerSamples::OneObjectScene;
using RunnerSamples::TempFolder;

// One list for the whole process, made on first use. The test never holds the Probe that the boot
// scene creates, so this is how Awake reaches it.
Lines& Events() {
  static Lines events;
  return events;
}

// Notes its creation hooks, with the frame and the scene it wakes in.
class Probe : public Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Tests", typeName = "Probe";
  void Awake() override {
    // The boot test compares this line word for word; the other tests only count the lines.
    Events().push_back("Awake in frame " + std::to_string(Time::frameCount()) + " in " +
                       SceneManager::GetActiveScene().name() + ", data in " + Application::persistentDataPath());
  }
};

// Gives each test its own folder and captured console, and options that boot a scene with a Probe.
class RunWorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The list outlives a test, so lines from an earlier one would otherwise be counted in this
    // one.
    Events().clear();
    // Other is listed without a scene file on purpose or not at all used: a run boots the first
    // entry only, and the boot test sees no error for the second.
    temp_.Write("content/project.json", R"({"scenes": ["Boot", "Other"]})");
    temp_.Write("content/Scenes/Boot.scene.json", OneObjectScene("Probe", {"Probe"}));
  }
  // A test that assigns its own setup replaces this one and must register Probe again if the boot
  // scene is to create it.
  RunnerOptions Run(int32_t frames) const {
    RunnerOptions options = FastRun(temp_ / "content", temp_ / "data", frames);
    options.setup = [](World& world) { world.registry().Register<Probe>("Probe"); };
    return options;
  }
  // The console's error and exception lines.
  Lines Errors() const {
    Lines errors;
    // ToString puts the level and source in front, as in "[Error] RunWorld: ...", so exact
    // comparisons must include them.
    for (const ConsoleEntry& entry : console_->entries())
      if (entry.level == ConsoleLevel::Error || entry.level == ConsoleLevel::Exception)
        errors.push_back(entry.ToString());
    return errors;
  }

  TempFolder temp_;
  CapturedConsole console_;
};

TEST_F(RunWorldTest, BootsTheFirstSceneOfTheBuildListAfterTheHooksAndQuitsCleanly) {
  // Three frames are allowed, and the frame count seen last must be exactly that.
  RunnerOptions options = Run(3);
  int32_t frames = 0;
  bool quitNoticed = false;
  options.setup = [&](World& world) {
    world.registry().Register<Probe>("Probe");
    // The hook runs after setup but before Boot is loaded, so it still finds frame 0 and the
    // single Untitled scene.
    World::RegisterBeforeFirstSceneLoad([] {
      Events().push_back("hook in frame " + std::to_string(Time::frameCount()) + ", " +
                         std::to_string(SceneManager::sceneCount()) + " scene " + SceneManager::GetSceneAt(0).name());
    });
    // Overwritten at each frame end, so after the run it holds the number of the last frame.
    world.AddFramePoint(FramePoint::FrameEnd, [&] { frames = Time::frameCount(); });
    world.AddFramePoint(FramePoint::Quit, [&] { quitNoticed = true; });
  };
  EXPECT_EQ(RunWorld(options), 0);
  EXPECT_EQ(frames, 3);
  EXPECT_TRUE(quitNoticed);
  // The run reports resolved paths, so links in the temporary path are resolved here too.
  // canonical throws for a missing path; the data folder exists by now because the run has made
  // it.
  EXPECT_EQ(Events(),
            (Lines{"hook in frame 0, 1 scene Untitled",
                   "Awake in frame 1 in Boot, data in " + std::filesystem::canonical(temp_ / "data").string()}));
  EXPECT_TRUE(
      console_->Contains(ConsoleLevel::Log, "Content from " + std::filesystem::canonical(temp_ / "content").string()));
  EXPECT_TRUE(Errors().empty());
}

TEST_F(RunWorldTest, TheRunUsesTheLocalPortsAndOfflineMakesTheInternetUnreachable) {
  // Both values are read during setup, which shows that the ports are in place before the boot
  // scene loads.
  for (bool offline : {false, true}) {
    RunnerOptions options = Run(2);
    options.offline = offline;
    NetworkReachability reachability{};
    bool localAnalytics = false;
    options.setup = [&](World& world) {
      world.registry().Register<Probe>("Probe");
      reachability = Application::internetReachability();
      // The pointer form of dynamic_cast gives null for another implementation instead of
      // throwing, so the result can be kept as a flag.
      localAnalytics = dynamic_cast<Ports::LocalAnalytics*>(&Ports::analytics()) != nullptr;
    };
    EXPECT_EQ(RunWorld(options), 0);
    EXPECT_EQ(reachability, offline ? NetworkReachability::NotReachable : NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_TRUE(localAnalytics);
  }
}

TEST_F(RunWorldTest, TheDeterministicOptionsReachTheWorldAndAPinnedClockMovesByWholeFrames) {
  RunnerOptions options = Run(3);
  // Without a fixed step and a seed, the pinned clock alone has to make the run repeatable: the
  // step becomes 1/60 s and the seed comes from the moment.
  options.fixedDt.reset();
  options.seed.reset();
  // 10:00 at +01:00 is 09:00 UTC, the starting point of the clock values expected below.
  options.clock = IsoMoment::Parse("2026-12-24T10:00:00+01:00");
  options.screen = RunnerOptions::ScreenSize{1920, 1080};
  options.poolThreads = 3;
  options.language = SystemLanguage::German;
  struct Seen {
    int32_t width = 0, height = 0, poolThreads = 0;
    SystemLanguage language{};
    std::string cache;
    bool deterministic = false;
    std::vector<WallClock::TimePoint> clock;
    std::vector<float> dt;
    float firstRandom = 0;
  };
  // Each call fills a record of its own. The setup callback keeps references to that record, so it
  // has to be assigned anew before every run, as happens here.
  auto run = [&] {
    Seen seen;
    options.setup = [&](World& world) {
      world.registry().Register<Probe>("Probe");
      seen.width = world.screenWidth();
      seen.height = world.screenHeight();
      seen.poolThreads = world.threadPool().minThreads();
      seen.language = Application::systemLanguage();
      seen.cache = Application::temporaryCachePath();
      seen.deterministic = world.config().deterministic;
      // Drawn during setup, before the boot scene exists, so nothing in the scene can have moved
      // the generator on.
      seen.firstRandom = Random::value();
      world.AddFramePoint(FramePoint::FrameEnd, [&] {
        seen.clock.push_back(WallClock::utcNow());
        seen.dt.push_back(Time::unscaledDeltaTime());
      });
    };
    EXPECT_EQ(RunWorld(options), 0);
    return seen;
  };
  Seen seen = run();
  EXPECT_EQ(seen.width, 1920);
  EXPECT_EQ(seen.height, 1080);
  EXPECT_EQ(seen.poolThreads, 3);
  EXPECT_EQ(seen.language, SystemLanguage::German);
  // FastRun places the cache beside the data folder by adding "-cache" to its name.
  EXPECT_EQ(seen.cache, std::filesystem::canonical(temp_ / "data-cache").string());
  EXPECT_TRUE(seen.deterministic) << "a pinned clock waits for the workers as a fixed dt does";
  using namespace std::chrono;
  const WallClock::TimePoint nineOClockUtc = sys_days{year{2026} / December / 24} + hours{9};
  // The step is turned into whole nanoseconds before it is multiplied, so the second and third
  // frames are exact multiples and can be compared for equality.
  const nanoseconds frame{Clocks::ToNanoseconds(1.0f / 60.0f)};
  // The clock has already moved by the end of frame 1, so the pinned moment itself is not in the
  // list.
  EXPECT_EQ(seen.clock, (std::vector<WallClock::TimePoint>{nineOClockUtc + frame, nineOClockUtc + 2 * frame,
                                                           nineOClockUtc + 3 * frame}));
  EXPECT_EQ(seen.dt, (std::vector<float>{1.0f / 60.0f, 1.0f / 60.0f, 1.0f / 60.0f})) << "not the real time";
  EXPECT_EQ(run().firstRandom, seen.firstRandom) << "the pinned moment seeds the generator";
}

TEST_F(RunWorldTest, AQuitAskedWhilePausedIsCarriedOut) {
  RunnerOptions options = Run(50);
  bool quitNoticed = false;
  options.setup = [&](World& world) {
    world.registry().Register<Probe>("Probe");
    world.AddFramePoint(FramePoint::FrameEnd, [&world] {
      // Acts once, at the end of frame 2, long before the limit of 50 frames could end the run.
      if (Time::frameCount() != 2) return;
      // The world is paused first, so the quit request arrives while no further frame is due.
      world.EnterBackground();
      Application::Quit();
    });
    // Stays false if the quit point comes in a later frame, so the flag covers both that it came
    // and when.
    world.AddFramePoint(FramePoint::Quit, [&] { quitNoticed = Time::frameCount() == 2; });
  };
  EXPECT_EQ(RunWorld(options), 0);
  EXPECT_TRUE(quitNoticed) << "the quit ran without another frame";
}

TEST_F(RunWorldTest, ContentThatCannotBootFailsTheRunWithTheReason) {
  struct Case {
    const char* what;
    const char* projectJson;  // null: none
    const char* bootScene;    // null: none
    // One fragment for each expected error line, in the order of the console.
    Lines errors;
  };
  // Broken settings give two errors, because the run reports the parse failure and then still
  // finds no scene to start. The lone "{" ends after column 1, so the parser names column 2.
  const Case cases[] = {
      {"no settings", nullptr, nullptr, {"has no project.json"}},
      {"no scenes", R"({"scenes": []})", nullptr, {"list no scene to start with"}},
      {"broken settings",
       "{",
       nullptr,
       {"project.json: the project settings are not valid JSON: line 1, column 2", "list no scene to start with"}},
      {"missing scene",
       R"({"scenes": ["Boot"]})",
       nullptr,
       {"Scenes/Boot.scene.json is missing", "The first scene did not load"}},
      {"broken scene",
       R"({"scenes": ["Boot"]})",
       R"({"format": 1, "objects": [)",
       {"Scenes/Boot.scene.json",
        "The first scene did not load: The scene \"Boot\" cannot be loaded: "
        "Scenes/Boot.scene.json is broken."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new folder for each case, so that files written for one case cannot complete the content
    // of the next.
    TempFolder temp;
    if (c.projectJson) temp.Write("content/project.json", c.projectJson);
    if (c.bootScene) temp.Write("content/Scenes/Boot.scene.json", c.bootScene);
    // Write also makes the content folder. Without this file the folder would be absent and the
    // run would fail with a different message.
    if (!c.projectJson) temp.Write("content/readme.txt", "");
    // The captured console lasts for the whole test, so the errors of the previous case have to go
    // first.
    console_->Clear();
    // No setup is given: none of the cases gets as far as creating an object from a scene.
    EXPECT_EQ(RunWorld(FastRun(temp / "content", temp / "data", 50)), 1);
    Lines errors = Errors();
    // Must be an ASSERT, since the loop below uses the same index for both lists.
    ASSERT_EQ(errors.size(), c.errors.size()) << ::testing::PrintToString(errors);
    for (size_t i = 0; i < errors.size(); ++i) EXPECT_NE(errors[i].find(c.errors[i]), std::string::npos) << errors[i];
  }
}

TEST_F(RunWorldTest, AMissingContentFolderFailsBeforeAnyWorldExists) {
  RunnerOptions options = Run(1);
  options.content = temp_ / "nowhere";
  // Remains false only if the folder is checked before setup is called.
  bool setUp = false;
  options.setup = [&](World&) { setUp = true; };
  EXPECT_EQ(RunWorld(options), 1);
  EXPECT_FALSE(setUp);
  EXPECT_EQ(Errors(), (Lines{"[Error] RunWorld: The content folder " + (temp_ / "nowhere") + " does not exist."}));
}

TEST_F(RunWorldTest, AFailingSetupOrAnUnwritableTraceFailsTheRun) {
  RunnerOptions options = Run(1);
  // The exception does not leave RunWorld; it ends as exit code 1 and an exception line in the
  // console.
  options.setup = [](World&) { throw std::runtime_error("no components"); };
  EXPECT_EQ(RunWorld(options), 1);
  EXPECT_TRUE(console_->Contains(ConsoleLevel::Exception, "no components"));

  options = Run(1);
  // The parent folders do not exist and the run does not make them, so the trace file cannot be
  // opened.
  options.trace = temp_ / "missing/folder/run.trace";
  EXPECT_EQ(RunWorld(options), 1);
  EXPECT_TRUE(console_->Contains(ConsoleLevel::Error, "The trace file " + options.trace + " cannot be written."));
  // Covers both runs. The second one did register Probe, so a boot would have left a line.
  EXPECT_TRUE(Events().empty()) << "nothing booted";
}

TEST_F(RunWorldTest, RunMainRejectsBadArgumentsWithAUsageLine) {
  const char* bad[] = {"playhouse", "--frames", "none"};
  testing::internal::CaptureStderr();
  // Bad arguments give 2, which keeps them apart from a run that started and failed with 1.
  EXPECT_EQ(RunMain(3, bad), 2);
  std::string usage = testing::internal::GetCapturedStderr();
  EXPECT_NE(usage.find("bad value for --frames: none"), std::string::npos) << usage;
  EXPECT_NE(usage.find("usage: playhouse [--frames N]"), std::string::npos) << usage;

  // Named strings keep the c_str pointers below valid until RunMain returns; the results of temp_
  // / "..." alone would be gone by then.
  std::string content = temp_ / "content", data = temp_ / "data";
  const char* good[] = {"playhouse", "--content", content.c_str(), "--data", data.c_str(),
                        "--frames",  "2",         "--fixed-dt",    "0.02"};
  // The third argument takes the place of options.setup, which a command line cannot carry.
  EXPECT_EQ(RunMain(9, good, [](World& world) { world.registry().Register<Probe>("Probe"); }), 0);
  EXPECT_EQ(Events().size(), 1u);
}

TEST_F(RunWorldTest, PlaysAnInputFileAndRefusesABadOneBeforeTheFirstFrame) {
  // An event line begins with its frame: finger 0 goes down at 10, 20 in frame 2 and up in frame
  // 3. The line with # has no effect on the touches.
  temp_.Write("tap.input", "# finger 0 taps\n2 begin 0 10 20\n3 end 0\n");
  RunnerOptions options = Run(3);
  options.input = temp_ / "tap.input";
  std::vector<std::string> phases;
  options.setup = [&](World& world) {
    world.registry().Register<Probe>("Probe");
    world.AddFramePoint(FramePoint::EarlyUpdate, [&] {
      if (Input::touchCount() > 0)
        phases.push_back(std::to_string(Time::frameCount()) + ":" +
                         std::to_string(static_cast<int>(Input::GetTouch(0).phase)));
    });
  };
  EXPECT_EQ(RunWorld(options), 0);
  // Each entry is the frame and the phase as a number, so the begin shows as 2:0 and the end as
  // 3:3. Frame 1 has no touch and adds nothing.
  EXPECT_EQ(phases, (Lines{"2:0", "3:3"}));

  // The unknown event is on the second line, which is the number the message must carry.
  temp_.Write("bad.input", "2 begin 0 10 20\n3 lift 0\n");
  options = Run(3);
  options.input = temp_ / "bad.input";
  testing::internal::CaptureStderr();
  // A bad input file counts as a bad argument and gives 2, not 1.
  EXPECT_EQ(RunWorld(options), 2);
  std::string message = testing::internal::GetCapturedStderr();
  EXPECT_NE(message.find("input " + options.input + ":2: unknown event \"lift\""), std::string::npos) << message;
  // Events was not cleared after the first run, so a single line means that the refused run added
  // none.
  EXPECT_TRUE(Events().size() == 1) << "only the first run booted";

  std::string content = temp_ / "content", data = temp_ / "data", input = options.input;
  const char* argv[] = {"playhouse", "--content", content.c_str(), "--data", data.c_str(), "--input", input.c_str()};
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunMain(7, argv), 2);
  EXPECT_NE(testing::internal::GetCapturedStderr().find(":2: unknown event"), std::string::npos);
}

// A step script runs beside the boot: each step printed as it starts, "end" quitting cleanly; a step
// that fails gives 1 with its line on standard error; a program's own step is known once its setup
// registered it.
TEST_F(RunWorldTest, PlaysTheStepsOfAnInputFile) {
  // Probe is already active in frame 1, so the first step finishes there and the wait starts in
  // the same frame. Two steps of 0.02 s make up 0.04 s, which puts end in frame 3.
  temp_.Write("steps.input", "wait-active Probe\nwait 0.04\nend\n");
  // Far more frames than the script needs, so stopping at 3 must be the work of its end step.
  RunnerOptions options = Run(100);
  options.input = temp_ / "steps.input";
  int32_t lastFrame = 0;
  options.setup = [&](World& world) {
    world.registry().Register<Probe>("Probe");
    world.AddFramePoint(FramePoint::FrameEnd, [&] { lastFrame = Time::frameCount(); });
  };
  testing::internal::CaptureStdout();
  EXPECT_EQ(RunWorld(options), 0);
  std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_EQ(printed, "0001 > wait-active Probe\n0001 > wait 0.04\n0003 > end\n")
      << "the boot scene is there in the first frame's input phase";
  EXPECT_EQ(lastFrame, 3) << "end quits at the end of its frame";

  temp_.Write("ghost.input", "wait-active Probe\ntap @Ghost\n");
  options.input = temp_ / "ghost.input";
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunWorld(options), 1);
  // Ends the capture and drops the text; only standard error matters for this run.
  testing::internal::GetCapturedStdout();
  EXPECT_NE(testing::internal::GetCapturedStderr().find("input " + options.input + ":2: no active object \"Ghost\""),
            std::string::npos);
  // The missing object fails the run in frame 1, whose end is still reached. The value was 3
  // before this run.
  EXPECT_EQ(lastFrame, 1);

  // Reset because the next run should not reach a frame end, and an old value would hide that.
  lastFrame = 0;
  temp_.Write("own.input", "wait-active Probe\nhello\n");
  options.input = temp_ / "own.input";
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunWorld(options), 2);
  EXPECT_NE(testing::internal::GetCapturedStderr().find(":2: unknown step \"hello\""), std::string::npos);
  EXPECT_EQ(lastFrame, 0) << "no frame ran";
  // Same input file as before; only the registration is new, so it alone turns the exit code from
  // 2 to 0.
  options.setup = [&](World& world) {
    world.registry().Register<Probe>("Probe");
    InputScript::RegisterStep("hello", [](const ScriptArgs&, std::string&) -> std::unique_ptr<ScriptStep> {
      struct Hello final : ScriptStep {
        // The script has no end line, so the step itself asks for the quit.
        Status Run(StepFrame&, std::string&) override {
          Application::Quit();
          return Status::Done;
        }
      };
      return std::make_unique<Hello>();
    });
  };
  testing::internal::CaptureStdout();
  EXPECT_EQ(RunWorld(options), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "0001 > wait-active Probe\n0001 > hello\n");
}

TEST_F(RunWorldTest, ShotsEndTheRunWithAPictureOfTheScreenThatRepeatsWithAnyPoolSize) {
  // Replaces the boot scene of the fixture with one whose object has a Camera beside the Probe.
  temp_.Write("content/Scenes/Boot.scene.json", OneObjectScene("Eye", {"Probe", "Camera"}));
  auto shoot = [&](const std::string& folder, int32_t poolThreads) {
    RunnerOptions options = Run(5);
    // Each run writes to its own folder, so a picture left by an earlier run cannot be taken for
    // the new one.
    options.shots = temp_ / folder;
    options.screen = RunnerOptions::ScreenSize{64, 48};
    options.poolThreads = poolThreads;
    options.setup = [](World& world) { world.registry().Register<Probe>("Probe"); };
    EXPECT_EQ(RunWorld(options), 0);
    // No script asks for a shot, so the picture at the end is the first and gets number 0001.
    std::optional<std::vector<uint8_t>> png = Files::ReadAllBytes(temp_ / (folder + "/0001-end.png"));
    EXPECT_TRUE(png) << "no end shot in " << folder;
    // A lambda that returns a value cannot use ASSERT, so a missing file gets this far and becomes
    // an empty vector instead of reading an empty optional.
    return png.value_or(std::vector<uint8_t>{});
  };
  std::vector<uint8_t> first = shoot("shots", 1);
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(shoot("again", 1), first) << "a second run in the same process";
  // The files are compared byte by byte, so the number of pool threads may not change a single
  // pixel.
  EXPECT_EQ(shoot("pooled", 4), first) << "a run with four pool threads";
}

TEST_F(RunWorldTest, ShotStepsWriteTheirPicturesInOrderWithShotsAndNothingWithout) {
  temp_.Write("content/Scenes/Boot.scene.json", OneObjectScene("Eye", {"Probe", "Camera"}));
  temp_.Write("shots.input", "shot first\nwait 0.05\nshot \"second one\"\nend\n");
  auto run = [&](const std::string& folder) {
    RunnerOptions options = Run(50);
    options.input = temp_ / "shots.input";
    // An empty string is how the options say that no pictures are wanted.
    options.shots = folder.empty() ? "" : temp_ / folder;
    options.screen = RunnerOptions::ScreenSize{32, 24};
    options.setup = [](World& world) { world.registry().Register<Probe>("Probe"); };
    console_->Clear();
    testing::internal::CaptureStdout();
    EXPECT_EQ(RunWorld(options), 0);
    testing::internal::GetCapturedStdout();
    return console_->Count(ConsoleLevel::Error);
  };
  EXPECT_EQ(run("shots"), 0);
  Lines written;
  for (const auto& entry : std::filesystem::directory_iterator(temp_ / "shots"))
    written.push_back(entry.path().filename().string());
  // directory_iterator gives the entries in no particular order, so they are sorted before the
  // comparison.
  std::sort(written.begin(), written.end());
  // The script's shots and the final one share one counter, and the space in "second one" becomes
  // an underscore in the file name.
  EXPECT_EQ(written, (Lines{"0001-first.png", "0002-second_one.png", "0003-end.png"}));
  EXPECT_EQ(run(""), 0) << "without --shots a shot step does nothing, and says nothing";
}

TEST_F(RunWorldTest, TheWindowRunsWithoutADisplayUnderTheDummyDriver) {
  // Must be set before RunWorld opens the window; the 1 replaces a value already in the
  // environment.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  RunnerOptions options = Run(10);
  options.window = true;
  EXPECT_EQ(RunWorld(options), 0);
  EXPECT_EQ(Events().size(), 1u);
}

}  // namespace
}  // namespace Engine
