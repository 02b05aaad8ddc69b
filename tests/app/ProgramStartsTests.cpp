/*
 * Runs the whole program twice over one data folder, offline and each time under a different
 * pinned clock, then reads the preferences file left there. The order of the runs matters: the
 * second must find what the first stored.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/ProgramSetup.hpp"
#include "engine/runner/RunWorld.hpp"
#include "engine/runner/RunnerOptions.hpp"
#include "tests/engine/runner/RunnerSamples.hpp"

namespace PlayHouse {
namespace {

// The program as `playhouse --clock <clock> --offline --frames 10 --data <data>` runs it, unpaced.
void RunTheProgram(const std::string& data, const char* clock) {
  const char* argv[] = {"playhouse", "--clock", clock, "--offline", "--frames", "10", "--data", data.c_str()};
  Engine::RunnerOptions options;
  std::string error;
  ASSERT_TRUE(Engine::RunnerOptions::Parse(8, argv, options, error)) << error;
  options.paced = false;
  options.setup = SetUpProgram;
  Engine::RunnerSamples::CapturedConsole console;
  EXPECT_EQ(Engine::RunWorld(options), 0);
}

nlohmann::json StoredPreferences(const Engine::RunnerSamples::TempFolder& temp) {
  std::ifstream in(temp / "data/preferences.json");
  // Parsing without exceptions turns a missing or malformed file into a discarded value, which the
  // test's is_object() check then rejects.
  return nlohmann::json::parse(in, nullptr, false);
}

TEST(ProgramStarts, EveryRunOfTheProgramIsAStartForTheReviewPromptAndTheFirstKeepsItsDate) {
  Engine::RunnerSamples::TempFolder temp;
  RunTheProgram(temp / "data", "2026-12-24T10:00:00Z");
  RunTheProgram(temp / "data", "2027-01-02T08:30:00Z");
  const nlohmann::json stored = StoredPreferences(temp);
  ASSERT_TRUE(stored.is_object());
  EXPECT_EQ(2, stored["rate_sessions_started"]["int"]);
  // The first clock, 2026-12-24T10:00:00Z, stays stored as month/day/year; the second run's
  // 2027-01-02 must not replace it.
  EXPECT_EQ("12/24/2026 10:00:00", stored["first_open_date"]["string"]);
}

}  // namespace
}  // namespace PlayHouse
