/*
 * Runs a trace against a stepped world and compares the file it writes line by line. Each line
 * begins with the number of the last begun frame, so the expected numbers follow from the count of
 * Step calls made before it. Most tests keep the trace in an inner scope or reset it, so that it
 * is closed before the final read.
 */
#include "engine/runner/Trace.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/console/Console.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/scenes/Content.hpp"
#include "engine/scenes/SceneLoading.hpp"
#include "engine/testing/WorldTest.hpp"
#include "engine/threads/ThreadPool.hpp"
#include "tests/engine/runner/RunnerSamples.hpp"

namespace Engine {
namespace {

using Lines = std::vector<std::string>;

class TraceTest : public Testing::WorldTest {
 protected:
  RunnerSamples::TempFolder temp_;
  // Built from temp_, so it must stay declared after it: members are initialised in declaration
  // order.
  std::string path_ = temp_ / "run.trace";
};

TEST_F(TraceTest, RecordsEventsConsoleEntriesAndSceneChangesByFrame) {
  Content::current().AddFile("Scenes/Side.scene.json", RunnerSamples::OneObjectScene("Sign", {}));
  {
    auto trace = Trace::Open(path_, world());
    ASSERT_TRUE(trace);
    Trace::Event("before the first frame");
    Console::Warning("careful", "Sign (Probe)");
    // Asked for in frame 0, but the load is logged in frame 1, when the first Step carries it out.
    // The unload asked for after that Step is logged in frame 2 in the same way.
    auto load = SceneManager::LoadSceneAsync("Side", LoadSceneMode::Additive);
    Step();
    SceneManager::UnloadSceneAsync("Side");
    StepFrames(2);
    Trace::Event("after three frames");
  }
  // The trace has closed with its scope, so this event and the log after it must leave no line.
  Trace::Event("not recorded");
  Console::Log("not recorded either");
  EXPECT_EQ(RunnerSamples::ReadLines(path_),
            (Lines{"0 before the first frame", "0 [Warning] Sign (Probe): careful",
                   "1 scene loaded: \"Side\" (Additive)", "2 scene unloaded: \"Side\"", "3 after three frames"}));
}

TEST_F(TraceTest, DumpsTheScenesAtTheEndOfEvery50thFrame) {
  auto trace = Trace::Open(path_, world());
  GameObject::Create("Stone");
  StepFrames(49);
  EXPECT_TRUE(RunnerSamples::ReadLines(path_).empty());
  Step();
  // Made after frame 50 has ended, so Pebble first shows in the dump of frame 100.
  GameObject::Create("Pebble");
  StepFrames(50);
  trace.reset();
  const std::string stone =
      "\"Stone\" active, layer 0, at (0.000, 0.000, 0.000), turned (0.000, 0.000, 0.000), "
      "scaled (1.000, 1.000, 1.000)";
  const std::string pebble =
      "\"Pebble\" active, layer 0, at (0.000, 0.000, 0.000), turned (0.000, 0.000, 0.000), "
      "scaled (1.000, 1.000, 1.000)";
  EXPECT_EQ(RunnerSamples::ReadLines(path_),
            (Lines{"50 scene \"Untitled\" (active)", "50   " + stone, "100 scene \"Untitled\" (active)",
                   "100   " + stone, "100   " + pebble}));
}

// An interval of 3 over 7 frames dumps at frames 3 and 6. An interval of 0 dumps only when a quit
// is asked for, while Stone still exists.
TEST_F(TraceTest, DumpsEveryNthFrameOrWithNoneOnceInTheFrameTheQuitIsAskedInBeforeItsTeardown) {
  const std::string stone =
      "\"Stone\" active, layer 0, at (0.000, 0.000, 0.000), turned (0.000, 0.000, 0.000), "
      "scaled (1.000, 1.000, 1.000)";
  {
    auto trace = Trace::Open(path_, world(), 3);
    GameObject::Create("Stone");
    StepFrames(7);
  }
  EXPECT_EQ(RunnerSamples::ReadLines(path_), (Lines{"3 scene \"Untitled\" (active)", "3   " + stone,
                                                    "6 scene \"Untitled\" (active)", "6   " + stone}));
  {
    // Opening the same path starts the file afresh, but the world's frame count goes on: 7 + 120
    // frames are done, so the quit falls in frame 128.
    auto trace = Trace::Open(path_, world(), 0);
    StepFrames(120);
    EXPECT_TRUE(RunnerSamples::ReadLines(path_).empty());
    world().RequestQuit();
    Step();
  }
  EXPECT_EQ(RunnerSamples::ReadLines(path_), (Lines{"128 scene \"Untitled\" (active)", "128   " + stone}));
}

TEST_F(TraceTest, LinesLoggedOnWorkersAreWrittenSortedAtTheNextFrameBegin) {
  {
    auto trace = Trace::Open(path_, world());
    Step();
    // Logged while frame 1 is the last begun, in the order b, a, then one left when the trace closes.
    for (const char* text : {"worker b", "worker a"}) {
      world().threadPool().Post([text] { Console::Log(text); });
      // Waiting after each post fixes the logging order as b, a. The expected a, b can then only
      // come from sorting.
      world().threadPool().WaitForPosted();
    }
    Console::Log("main");
    Step();
    // No frame begins after this one, so closing the trace has to write the line, still under
    // frame 2.
    world().threadPool().Post([] { Console::Log("worker late"); });
    world().threadPool().WaitForPosted();
  }
  EXPECT_EQ(RunnerSamples::ReadLines(path_),
            (Lines{"1 [Log] main", "2 [Log] worker a", "2 [Log] worker b", "2 [Log] worker late"}));
}

TEST_F(TraceTest, AFileThatCannotBeWrittenIsAnError) {
  ExpectConsoleError("The trace file " + (temp_ / "no/such/folder.trace") + " cannot be written.");
  EXPECT_FALSE(Trace::Open(temp_ / "no/such/folder.trace", world()));
  // With no trace open, an event must simply do nothing.
  Trace::Event("nothing records this");
}

}  // namespace
}  // namespace Engine
