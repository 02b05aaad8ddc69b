#include "engine/runner/RunWorld.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/console/CaptureSink.hpp"
#include "engine/console/Console.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/runner/DemoScene.hpp"
#include "engine/testing/LifecycleRecorder.hpp"
#include "engine/testing/WorldTest.hpp"

namespace Engine {
namespace {

TEST(RunnerOptions, ParsesTheCommandLine) {
  const char* good[] = {"playhouse", "--frames", "5", "--fixed-dt", "0.02", "--seed", "-7"};
  RunnerOptions options;
  std::string error;
  ASSERT_TRUE(RunnerOptions::Parse(7, good, options, error)) << error;
  EXPECT_EQ(options.frames, 5);
  EXPECT_EQ(options.fixedDt, 0.02f);
  EXPECT_EQ(options.seed, -7);

  struct Bad {
    std::vector<const char*> argv;
    const char* reason;
  };
  const Bad bad[] = {
      {{"p", "--frames"}, "needs a value"},       {{"p", "--frames", "0"}, "bad value"},
      {{"p", "--frames", "x"}, "bad value"},      {{"p", "--fixed-dt", "-1"}, "bad value"},
      {{"p", "--window"}, "unknown option"},
  };
  for (const Bad& b : bad) {
    RunnerOptions rejected;
    EXPECT_FALSE(RunnerOptions::Parse(static_cast<int>(b.argv.size()), b.argv.data(), rejected, error));
    EXPECT_NE(error.find(b.reason), std::string::npos) << error;
  }
}

TEST(RunWorld, RunsTheFramesAndQuitsCleanly) {
  RunnerOptions options;
  options.frames = 3;
  options.fixedDt = 0.02f;
  options.seed = 1;
  int32_t frames = 0;
  bool quitNoticed = false;
  options.setup = [&](World& world) {
    Time::set_targetFrameRate(1000);
    world.AddFramePoint(FramePoint::FrameEnd, [&] { frames = Time::frameCount(); });
    world.AddFramePoint(FramePoint::Quit, [&] { quitNoticed = true; });
  };
  EXPECT_EQ(RunWorld(options), 0);
  EXPECT_EQ(frames, 3);
  EXPECT_TRUE(quitNoticed);
}

TEST(RunWorld, AFailingSetupFailsTheRun) {
  auto capture = std::make_shared<CaptureSink>();
  auto previous = Console::sinks();
  Console::SetSinks({capture});
  RunnerOptions options;
  options.frames = 1;
  options.setup = [](World&) { throw std::runtime_error("no scene"); };
  EXPECT_EQ(RunWorld(options), 1);
  Console::SetSinks(previous);
  EXPECT_TRUE(capture->Contains(ConsoleLevel::Exception, "no scene"));
}

using DemoSceneTests = Testing::WorldTest;

TEST_F(DemoSceneTests, TheLampBlinksAndThePostTurns) {
  GameObject* post = BuildDemoScene();
  GameObject* lamp = post->transform()->GetChild(0)->gameObject();
  StepFrames(50);  // the first frame starts the routine, so blinks land at 0.52 s and 1.02 s
  EXPECT_EQ(post->GetComponent<Blinker>()->blinks, 1);
  EXPECT_FALSE(lamp->activeSelf());
  Step();
  EXPECT_EQ(post->GetComponent<Blinker>()->blinks, 2);
  EXPECT_TRUE(lamp->activeSelf());
  EXPECT_NEAR(post->transform()->eulerAngles().z, 51 * 0.02f * 90.0f, 0.01f);
  EXPECT_TRUE(console().Contains(ConsoleLevel::Log, "Demo: 2 blinks by frame 51"));
}

}  // namespace
}  // namespace Engine
