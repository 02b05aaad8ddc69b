/*
 * Guards the engine's determinism by running the demo twice and comparing the traces, first with
 * each other and then with the stored one. RunDemo does one complete run in a fresh temporary
 * folder and returns its exit code, trace and console problems.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/runner/RunWorld.hpp"
#include "engine/runner/RunnerFolders.hpp"
#include "tests/engine/runner/RunnerSamples.hpp"

// The golden run: the demo content for 500 frames of 0.02 s with seed 12345, traced (engine/runner/Trace),
// must give the trace checked in beside this file. GOLDEN_UPDATE=1 rewrites that file instead.
namespace Engine {
namespace {

using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

constexpr int32_t kFrames = 500;

struct DemoRun {
  int exitCode;
  Lines trace;
  Lines problems;  // console warnings, errors and exceptions
};

// The console is captured before the world runs, so its entries can be read afterwards. The braces
// evaluate in order, so the trace is read after RunWorld has written it, and while the temporary
// folder still exists.
DemoRun RunDemo(const std::string& content) {
  RunnerSamples::TempFolder temp;
  RunnerOptions options = RunnerSamples::FastRun(content, temp / "data", kFrames);
  options.trace = temp / "demo.trace";
  RunnerSamples::CapturedConsole console;
  DemoRun run{RunWorld(options), RunnerSamples::ReadLines(options.trace), {}};
  for (const ConsoleEntry& entry : console->entries())
    if (entry.level != ConsoleLevel::Log) run.problems.push_back(entry.ToString());
  return run;
}

TEST(GoldenRun, TheDemoRunGivesTheGoldenTraceEveryTime) {
  std::string error;
  auto content = RunnerSamples::DemoContent(error);
  ASSERT_TRUE(content) << error;
  fs::path golden = fs::path(*content).parent_path() / "GoldenRun.trace";

  DemoRun first = RunDemo(*content);
  ASSERT_EQ(first.exitCode, 0);
  EXPECT_TRUE(first.problems.empty()) << ::testing::PrintToString(first.problems);
  ASSERT_FALSE(first.trace.empty());
  // A trace line starts with its frame number and a space, so the last must begin with "500 ". The
  // 4 is the length of that text and has to follow if kFrames gets more or fewer digits.
  EXPECT_EQ(first.trace.back().substr(0, 4), std::to_string(kFrames) + " ") << "the run lasts the frames asked for";

  // Running again in the same process brings out state that the first run left behind in globals,
  // which one run alone could not show.
  DemoRun second = RunDemo(*content);
  EXPECT_EQ(second.exitCode, 0);
  std::string rerun = RunnerSamples::FirstDifference(first.trace, second.trace);
  EXPECT_TRUE(rerun.empty()) << "a second run in the same process differs; " << rerun;

  std::string goldenDifference = RunnerSamples::DifferenceFromGolden(first.trace, golden);
  EXPECT_TRUE(goldenDifference.empty()) << goldenDifference;
}

}  // namespace
}  // namespace Engine
