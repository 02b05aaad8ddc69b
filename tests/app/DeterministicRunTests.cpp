/*
 * Runs the whole program twice with a pinned clock and no network and compares the traces, so
 * anything that depends on real time or thread timing shows up as a difference.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/ProgramSetup.hpp"
#include "engine/runner/RunWorld.hpp"
#include "engine/runner/RunnerOptions.hpp"
#include "tests/engine/runner/RunnerSamples.hpp"

namespace PlayHouse {
namespace {

// Binary mode keeps the bytes as they are. A file that cannot be opened gives empty text, so the
// caller must check the content before comparing.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The program as `playhouse --clock 2026-12-24T10:00:00Z --screen 1920x1080 --pool-threads 2 --offline
// --frames 100` runs it, unpaced, its trace written to `trace`.
std::string RunTheProgram(const Engine::RunnerSamples::TempFolder& temp, const std::string& trace) {
  // The two null entries are filled in below, once the folder and trace paths are known.
  const char* argv[] = {"playhouse", "--clock", "2026-12-24T10:00:00Z", "--screen", "1920x1080", "--pool-threads", "2",
                        "--offline", "--frames", "100", "--data", nullptr, "--trace", nullptr};
  std::string data = temp / "data";
  argv[11] = data.c_str();
  argv[13] = trace.c_str();
  Engine::RunnerOptions options;
  std::string error;
  EXPECT_TRUE(Engine::RunnerOptions::Parse(14, argv, options, error)) << error;
  options.paced = false;
  options.cache = temp / "cache";
  options.setup = SetUpProgram;
  Engine::RunnerSamples::CapturedConsole console;
  EXPECT_EQ(Engine::RunWorld(options), 0);
  return ReadFile(trace);
}

TEST(DeterministicRun, TheProgramOnAPinnedClockGivesTheSameTraceTwice) {
  // Both runs share this folder, so the second starts with whatever data and cache the first left
  // behind.
  Engine::RunnerSamples::TempFolder temp;
  std::string first = RunTheProgram(temp, temp / "first.trace");
  std::string second = RunTheProgram(temp, temp / "second.trace");
  // Without these two checks, two empty traces would count as equal.
  EXPECT_NE(first.find("100 "), std::string::npos) << "the run lasts 100 frames";
  EXPECT_NE(first.find("--- FINISHING `Services.Awake` took 0ms ---"), std::string::npos) << first;
  EXPECT_TRUE(first == second) << "the traces differ:\n" << first << "\n---\n" << second;
}

}  // namespace
}  // namespace PlayHouse
