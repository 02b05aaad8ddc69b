#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/ProgramSetup.hpp"
#include "app/ShellTour.hpp"
#include "engine/core/SystemInfo.hpp"
#include "engine/runner/RunWorld.hpp"
#include "engine/runner/RunnerFolders.hpp"
#include "engine/runner/RunnerOptions.hpp"
#include "tests/engine/runner/RunnerSamples.hpp"

// The shell tour as the program plays it without arguments. Its trace must be the one checked in
// beside this file (ShellTour.trace); GOLDEN_UPDATE=1 rewrites that file instead.
namespace PlayHouse {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;
using Engine::RunnerSamples::TempFolder;

struct TourRun {
  int exitCode = -1;
  Lines trace;
  Lines console;  // every console entry, as the trace writes it
  std::string data;
};

// The program's command line without arguments, unpaced, with a trace. The wall clock is pinned, as
// the timed scopes' durations read it, and the machine has 4 processors, as the JSON reader's set-up
// line names them; nothing else in the tour reads either.
TourRun PlayTheTour(const TempFolder& temp, const std::string& traceName) {
  TourRun run;
  std::string error;
  auto words = ShellTourCommandLine("playhouse", error);
  EXPECT_TRUE(words) << error;
  if (!words) return run;
  words->insert(words->end(), {"--trace", temp / traceName, "--clock", "2026-12-24T10:00:00Z"});
  std::vector<const char*> argv;
  for (const std::string& word : *words) argv.push_back(word.c_str());
  Engine::RunnerOptions options;
  EXPECT_TRUE(Engine::RunnerOptions::Parse(static_cast<int>(argv.size()), argv.data(), options, error)) << error;
  options.paced = false;
  options.cache = temp / (traceName + "-cache");
  options.setup = [](Engine::World& world) {
    Engine::SystemInfo::set_processorCount(4);
    SetUpProgram(world);
  };
  run.data = options.data;
  Engine::RunnerSamples::CapturedConsole console;
  run.exitCode = Engine::RunWorld(options);
  run.trace = Engine::RunnerSamples::ReadLines(options.trace);
  for (const Engine::ConsoleEntry& entry : console->entries()) run.console.push_back(entry.ToString());
  return run;
}

// Empty when the traces are equal, else where they first differ.
std::string FirstDifference(const Lines& expected, const Lines& actual) {
  auto [left, right] = std::mismatch(expected.begin(), expected.end(), actual.begin(), actual.end());
  if (left == expected.end() && right == actual.end()) return {};
  size_t line = static_cast<size_t>(left - expected.begin()) + 1;
  return "first difference at line " + std::to_string(line) +
         ":\n  expected: " + (left == expected.end() ? "(end of trace)" : *left) +
         "\n  actual:   " + (right == actual.end() ? "(end of trace)" : *right);
}

void Write(const fs::path& file, const Lines& lines) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  for (const std::string& line : lines) out << line << '\n';
}

fs::path GoldenFile() {
  std::string error;
  auto content = Engine::RunnerFolders::FindContent("", error);
  EXPECT_TRUE(content) << error;
  return fs::path(content.value_or(".")).parent_path() / "tests" / "app" / "ShellTour.trace";
}

TEST(ShellTour, TheTourGivesTheGoldenTraceTwiceInOneProcess) {
  TempFolder temp;
  TourRun first = PlayTheTour(temp, "first.trace");
  TourRun second = PlayTheTour(temp, "second.trace");
  fs::remove_all(first.data);
  fs::remove_all(second.data);
  ASSERT_EQ(first.exitCode, 0);
  ASSERT_EQ(second.exitCode, 0);
  ASSERT_FALSE(first.trace.empty());
  std::string rerun = FirstDifference(first.trace, second.trace);
  EXPECT_TRUE(rerun.empty()) << "a second tour in the same process differs; " << rerun;

  const char* update = std::getenv("GOLDEN_UPDATE");
  if (update && std::string(update) == "1") {
    Write(GoldenFile(), first.trace);
    std::cout << "rewrote " << GoldenFile().string() << " (" << first.trace.size() << " lines)\n";
    return;
  }
  ASSERT_TRUE(fs::is_regular_file(GoldenFile()))
      << GoldenFile().string() << " is missing; run with GOLDEN_UPDATE=1 to write it";
  std::string difference = FirstDifference(Engine::RunnerSamples::ReadLines(GoldenFile().string()), first.trace);
  EXPECT_TRUE(difference.empty()) << "the tour differs from " << GoldenFile().string() << "; " << difference
                                  << "\n(GOLDEN_UPDATE=1 rewrites the file once the change is intended)";
}

TEST(ShellTour, ABadStepLineStopsTheProgramBeforeItsFirstFrame) {
  TempFolder temp;
  for (const char* line : {"console-open now\n", "wait-active\n", "press \"Ads\"\n"}) {
    SCOPED_TRACE(line);
    temp.Write("bad.txt", line);
    Engine::RunnerOptions options = Engine::RunnerSamples::FastRun("", temp / "data", 10);
    options.input = temp / "bad.txt";
    options.trace = temp / "bad.trace";
    options.setup = SetUpProgram;
    Engine::RunnerSamples::CapturedConsole console;
    EXPECT_EQ(Engine::RunWorld(options), 2);
    Lines trace = Engine::RunnerSamples::ReadLines(options.trace);
    EXPECT_TRUE(std::none_of(trace.begin(), trace.end(), [](const std::string& l) { return l.rfind("1 ", 0) == 0; }))
        << "no frame ran";
  }
}

}  // namespace
}  // namespace PlayHouse
