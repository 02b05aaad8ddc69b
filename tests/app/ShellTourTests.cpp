#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/ProgramSetup.hpp"
#include "app/ShellTour.hpp"
#include "engine/core/SystemInfo.hpp"
#include "engine/runner/RunWorld.hpp"
#include "engine/runner/RunnerOptions.hpp"
#include "tests/app/ProgramRuns.hpp"
#include "tests/engine/runner/RunnerSamples.hpp"

// The shell tour as the program plays it with --tour. Its trace must be the one checked in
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
  Lines steps;    // the tour's steps as they started ("NNNN > LINE")
  std::string data;
};

// The program's command line with --tour, unpaced, with a trace. The wall clock is pinned, as
// the timed scopes' durations read it, and the machine has 4 processors, as the JSON reader's set-up
// line names them; nothing else in the tour reads either.
TourRun PlayTheTour(const TempFolder& temp, const std::string& traceName) {
  TourRun run;
  std::string error;
  auto words = ShellTourCommandLine("playhouse", error);
  EXPECT_TRUE(words) << error;
  if (!words) return run;
  words->insert(words->end(), {"--trace", temp / traceName, "--clock", "2026-12-24T10:00:00Z"});
  Engine::RunnerOptions options = UnpacedOptions(*words, temp / (traceName + "-cache"));
  options.setup = [](Engine::World& world) {
    Engine::SystemInfo::set_processorCount(4);
    SetUpProgram(world);
  };
  run.data = options.data;
  Engine::RunnerSamples::CapturedConsole console;
  ::testing::internal::CaptureStdout();
  run.exitCode = Engine::RunWorld(options);
  std::istringstream printed(::testing::internal::GetCapturedStdout());
  for (std::string line; std::getline(printed, line);)
    if (line.size() > 7 && line.compare(4, 3, " > ") == 0) run.steps.push_back(line);
  run.trace = Engine::RunnerSamples::ReadLines(options.trace);
  for (const Engine::ConsoleEntry& entry : console->entries()) run.console.push_back(entry.ToString());
  return run;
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
  std::string rerun = Engine::RunnerSamples::FirstDifference(first.trace, second.trace);
  EXPECT_TRUE(rerun.empty()) << "a second tour in the same process differs; " << rerun;

  std::string golden = Engine::RunnerSamples::DifferenceFromGolden(first.trace, AppGoldenFile("ShellTour.trace"));
  EXPECT_TRUE(golden.empty()) << golden;
}

// The index of the first line holding the text at or after `from`; the end when there is none.
size_t Find(const Lines& lines, std::string_view text, size_t from = 0) {
  for (size_t i = from; i < lines.size(); ++i)
    if (lines[i].find(text) != std::string::npos) return i;
  return lines.size();
}

// The frame a trace or step line starts with.
int32_t FrameOf(const std::string& line) { return std::stoi(line.substr(0, line.find(' '))); }

nlohmann::json StoredPreferences(const std::string& data) {
  std::ifstream in(fs::path(data) / "preferences.json");
  return nlohmann::json::parse(in, nullptr, false);
}

TEST(ShellTour, TheTourShowsTheShellAndLeavesADataFolderWhoseNextRunShowsNoNotice) {
  TempFolder temp;
  TourRun tour = PlayTheTour(temp, "tour.trace");
  ASSERT_EQ(tour.exitCode, 0);
  const Lines& log = tour.console;
  EXPECT_LT(Find(log, "PopupManager: Showing popup: IntroPrivacyPopup"), log.size());
  size_t open = Find(log, "GrownUps Open");
  EXPECT_LT(open, log.size());
  EXPECT_LT(Find(log, "GrownUps Close", open), log.size()) << "the back key closes the area it opened";
  size_t intro = Find(log, "StateManager state changed to IntroState, debugName=IntroState.");
  size_t floors =
      Find(log, "StateManager state changed to LevelState, debugName=LevelSelectState from OnPlayButton().");
  EXPECT_LT(intro, floors);
  EXPECT_LT(Find(log, "StateManager state changed to IntroState, debugName=IntroState from OnBack().", floors),
            log.size());
  for (const char* unit : {"CrossPromoInterstitial", "HouseInterstitial"})
    EXPECT_LT(Find(log, std::string("Interstitial ad [") + unit + "] was shown with a result [Shown]."), log.size())
        << unit;

  // The privacy link opens once, after the wrong answer, when the right one is typed.
  size_t url = Find(tour.trace, "Open URL: ");
  ASSERT_LT(url, tour.trace.size());
  EXPECT_EQ(tour.trace[url].substr(tour.trace[url].find("Open URL: ")), "Open URL: mailto:support@example.com");
  EXPECT_EQ(Find(tour.trace, "Open URL: ", url + 1), tour.trace.size());
  size_t answers = Find(tour.steps, "when-text", Find(tour.steps, "click-link"));
  ASSERT_LT(answers, tour.steps.size());
  EXPECT_GT(FrameOf(tour.trace[url]), FrameOf(tour.steps[answers]));

  // Offline, the only error is the icon feed's failed request.
  Lines problems;
  for (const std::string& line : log)
    if (line.rfind("[Log]", 0) != 0 && line.rfind("[Warning] Interstitial ad [", 0) != 0) problems.push_back(line);
  EXPECT_EQ(problems, (Lines{"[Error] Cant download json request so abort update MoreAppsIcon(Clone) (MoreAppsIcon)"}));

  std::ifstream analytics(fs::path(tour.data) / "analytics.jsonl");
  std::string events((std::istreambuf_iterator<char>(analytics)), std::istreambuf_iterator<char>());
  EXPECT_NE(events.find("\"C_GrownUpsClick\""), std::string::npos);
  EXPECT_NE(events.find("\"C_GrownUpsClickKidLockSolved\""), std::string::npos);
  const nlohmann::json stored = StoredPreferences(tour.data);
  ASSERT_TRUE(stored.is_object());
  EXPECT_EQ(stored["introPrivacyPopupShown"]["int"], 1);
  EXPECT_EQ(stored["rate_sessions_started"]["int"], 1);

  const char* later[] = {"playhouse", "--data", tour.data.c_str(), "--offline", "--frames", "300"};
  Engine::RunnerOptions options;
  std::string error;
  ASSERT_TRUE(Engine::RunnerOptions::Parse(6, later, options, error)) << error;
  options.paced = false;
  options.cache = temp / "later-cache";
  options.setup = SetUpProgram;
  Engine::RunnerSamples::CapturedConsole console;
  EXPECT_EQ(Engine::RunWorld(options), 0);
  for (const Engine::ConsoleEntry& entry : console->entries())
    EXPECT_EQ(entry.message.find("IntroPrivacyPopup"), std::string::npos) << entry.ToString();
  fs::remove_all(tour.data);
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
