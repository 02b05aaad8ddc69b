#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/PlaySession.hpp"
#include "app/ProgramSetup.hpp"
#include "app/SessionReport.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SystemInfo.hpp"
#include "engine/core/World.hpp"
#include "engine/images/Images.hpp"
#include "engine/runner/RunWorld.hpp"
#include "engine/runner/RunnerOptions.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/MountRefactor.hpp"
#include "tests/app/ProgramRuns.hpp"
#include "tests/common/GoldenImage.hpp"
#include "tests/engine/runner/RunnerSamples.hpp"

// The play session as the program plays it without arguments. Its trace, with one scene dump at the
// end, must be the one checked in beside this file (FirstVisit.trace); GOLDEN_UPDATE=1 rewrites that
// file instead.
namespace PlayHouse {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;
using Engine::RunnerSamples::TempFolder;

struct SessionRun {
  int exitCode = -1;
  bool succeeded = false;
  Lines trace;
  Lines report;  // the report's lines as printed ("NNNN what")
  SessionReport::Counts counts;
  // The frames in which floor 2's trumpet and clapper both played, and how far apart their clips were
  // at most then.
  int32_t framesPlayedTogether = 0;
  float mostApart = 0;
  // By frame from 1: whether the intro's privacy button and the more-apps banner were on the screen.
  std::vector<std::pair<bool, bool>> introButtonsShown;
};

// Whether the UI object is active and some of its rect, whose pivot is on its bottom edge, above the
// screen's bottom.
bool OnScreen(const char* path) {
  Engine::GameObject* object = Engine::GameObject::Find(path);
  auto* rect = object ? dynamic_cast<Engine::RectTransform*>(object->transform()) : nullptr;
  return rect && rect->anchoredPosition().y + rect->sizeDelta().y > 0;
}

// Follows the intro's privacy button and the more-apps banner: on the screen or not, each frame.
void FollowTheIntroButtons(Engine::World& world, SessionRun& run) {
  world.AddFramePoint(Engine::FramePoint::PostLateUpdate, [&run] {
    run.introButtonsShown.emplace_back(OnScreen("IntroPrivacyPolicyButton(Clone)/Button"),
                                       OnScreen("MoreAppsBanner(Clone)/Button"));
  });
}

// Follows floor 2's trumpet and clapper: while both play, how far apart their clips are.
void FollowTheBand(Engine::World& world, SessionRun& run) {
  world.AddFramePoint(Engine::FramePoint::PostLateUpdate, [&run] {
    Engine::AudioSource* trumpet = nullptr;
    Engine::AudioSource* clapper = nullptr;
    for (MountRefactor* held : Engine::Object::FindObjectsOfType<MountRefactor>()) {
      if (held->name() == "Trumpet") trumpet = held->GetComponent<Engine::AudioSource>();
      if (held->name() == "Clapper") clapper = held->GetComponent<Engine::AudioSource>();
    }
    if (!trumpet || !clapper || !trumpet->isPlaying() || !clapper->isPlaying()) return;
    ++run.framesPlayedTogether;
    run.mostApart = std::max(run.mostApart, std::abs(trumpet->time() - clapper->time()));
  });
}

// The program's command line without arguments, unpaced, with a trace dumped once at the end and the
// given further options. The machine has 4 processors, as the JSON reader's set-up line names them.
SessionRun PlayTheSession(const TempFolder& temp, const std::string& traceName, const Lines& more = {}) {
  SessionRun run;
  std::string error;
  auto words = PlaySessionCommandLine("playhouse", error);
  EXPECT_TRUE(words) << error;
  if (!words) return run;
  const std::string data = words->back();
  words->insert(words->end(), {"--trace", temp / traceName, "--dump-every", "0"});
  words->insert(words->end(), more.begin(), more.end());
  Engine::RunnerOptions options = UnpacedOptions(*words, temp / (traceName + "-cache"));
  std::shared_ptr<SessionReport> report;
  options.setup = [&](Engine::World& world) {
    Engine::SystemInfo::set_processorCount(4);
    SetUpSession(world, report, [&run](const std::string& line) { run.report.push_back(line); });
    FollowTheBand(world, run);
    FollowTheIntroButtons(world, run);
  };
  {
    Engine::RunnerSamples::CapturedConsole console;
    ::testing::internal::CaptureStdout();
    run.exitCode = Engine::RunWorld(options);
    ::testing::internal::GetCapturedStdout();
  }
  if (report) {
    run.succeeded = report->succeeded();
    run.counts = report->counts();
  }
  run.trace = Engine::RunnerSamples::ReadLines(options.trace);
  fs::remove_all(data);
  return run;
}

TEST(PlaySession, TheSessionGivesTheGoldenTraceTwiceInOneProcessAndWithAnotherPoolSize) {
  TempFolder temp;
  SessionRun first = PlayTheSession(temp, "first.trace");
  SessionRun second = PlayTheSession(temp, "second.trace");
  SessionRun wider = PlayTheSession(temp, "wider.trace", {"--pool-threads", "3"});
  ASSERT_EQ(first.exitCode, 0);
  EXPECT_TRUE(first.succeeded) << "the script's end ran and the console got no error";
  ASSERT_FALSE(first.trace.empty());
  std::string rerun = Engine::RunnerSamples::FirstDifference(first.trace, second.trace);
  EXPECT_TRUE(rerun.empty()) << "a second session in the same process differs; " << rerun;
  // Only the JSON reader's set-up line names the pool's size.
  auto withoutPoolSetUp = [](Lines trace) {
    std::erase_if(trace, [](const std::string& line) { return line.find("thread pool set-up at load") != std::string::npos; });
    return trace;
  };
  std::string pool = Engine::RunnerSamples::FirstDifference(withoutPoolSetUp(first.trace), withoutPoolSetUp(wider.trace));
  EXPECT_TRUE(pool.empty()) << "a session on three worker threads differs; " << pool;
  EXPECT_EQ(first.report, second.report);

  std::string golden = Engine::RunnerSamples::DifferenceFromGolden(first.trace, AppGoldenFile("FirstVisit.trace"));
  EXPECT_TRUE(golden.empty()) << golden;
}

// The report's lines without their frames.
Lines Events(const Lines& report) {
  Lines events;
  for (const std::string& line : report) events.push_back(line.substr(line.find(' ') + 1));
  return events;
}

size_t IndexOf(const Lines& lines, const std::string& line) {
  return static_cast<size_t>(std::find(lines.begin(), lines.end(), line) - lines.begin());
}

TEST(PlaySession, TheReportFollowsTheScreensTheFloorsAndWhatTheCharactersGet) {
  TempFolder temp;
  SessionRun run = PlayTheSession(temp, "session.trace");
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_TRUE(run.succeeded) << "the script's end ran and the console got no error";
  EXPECT_EQ(run.counts.consoleErrors, 0);
  const Lines events = Events(run.report);
  Lines states;
  for (const std::string& event : events)
    if (event.starts_with("state ")) states.push_back(event.substr(6));
  EXPECT_EQ(states, (Lines{"InitialState", "IntroState", "LevelSelectState from OnPlayButton()",
                           "GameState, floor=0, right=False", "LevelSelectState from OnBack()",
                           "IntroState from OnBack()"}));

  // The privacy notice shows first; the promo popup only with the third ride.
  Lines popups;
  for (const std::string& event : events)
    if (event.starts_with("popup ")) popups.push_back(event);
  EXPECT_EQ(popups, (Lines{"popup IntroPrivacyPopup shown", "popup IntroPrivacyPopup closed", "popup PromoPopup shown",
                           "popup PromoPopup closed"}));
  const size_t promo = IndexOf(events, "popup PromoPopup shown");
  EXPECT_LT(IndexOf(events, "ride 2: floor 1 -> 2"), promo);
  EXPECT_EQ(promo + 1, IndexOf(events, "ride 3: floor 2 -> 0"));

  for (const char* line : {"Grandma to floor 0", "Grandma eats", "Girl wears Hat1", "Girl wears Glasses",
                           "Girl dresses Shirt (Upper)", "Girl dresses Trousers (Lower)", "gift GiftBox(Clone) opened",
                           "ride 1: floor 0 -> 1", "Dad wears Trumpet", "Grandma wears Clapper"})
    EXPECT_LT(IndexOf(events, line), events.size()) << line;
  EXPECT_LT(IndexOf(events, "Grandma to floor 0"), IndexOf(events, "Grandma eats"));
  // Floor 2's pair plays in time: the clapper joined the trumpet where its clip was.
  EXPECT_GT(run.framesPlayedTogether, 50);
  EXPECT_LT(run.mostApart, 1e-3f);

  // The report's lines are in the trace too, each with its frame; the count line is the last.
  for (const std::string& line : run.report) {
    const std::string traced = std::to_string(std::stoi(line.substr(0, 4))) + line.substr(4);
    EXPECT_NE(std::find(run.trace.begin(), run.trace.end(), traced), run.trace.end()) << traced;
  }
  const SessionReport::Counts& counts = run.counts;
  ASSERT_FALSE(run.report.empty());
  EXPECT_EQ(run.report.back(), std::string(run.report.back().substr(0, 5)) + "frames " + std::to_string(counts.frames) +
                                   ", states 6, rides 3, worn 4, dressed 2, eaten 1, gifts 2, console errors " +
                                   std::to_string(counts.consoleErrors));
}

TEST(PlaySession, ThePrivacyButtonAndTheMoreAppsBannerShowOnTheIntroOnly) {
  TempFolder temp;
  SessionRun run = PlayTheSession(temp, "session.trace");
  ASSERT_EQ(run.exitCode, 0);
  // The states by the frame they start in, and whether they show the intro.
  std::vector<std::pair<int32_t, bool>> states;
  for (const std::string& line : run.report)
    if (line.substr(5).starts_with("state "))
      states.emplace_back(std::stoi(line.substr(0, 4)), line.substr(11).starts_with("IntroState"));
  ASSERT_EQ(states.size(), 6u);
  const int32_t kSettle = 50;  // a second for the buttons to slide
  for (size_t i = 0; i < states.size(); ++i) {
    const auto [start, intro] = states[i];
    const int32_t end =
        i + 1 < states.size() ? states[i + 1].first : static_cast<int32_t>(run.introButtonsShown.size());
    for (int32_t frame = start + kSettle; frame < end; ++frame) {
      const auto [privacy, banner] = run.introButtonsShown[static_cast<size_t>(frame - 1)];
      ASSERT_EQ(privacy, intro) << "the privacy button in frame " << frame << " of the state from frame " << start;
      ASSERT_EQ(banner, intro) << "the more-apps banner in frame " << frame << " of the state from frame " << start;
    }
  }
}

// The files of a folder by name, with their bytes.
std::map<std::string, std::string> FilesIn(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in), {}};
  }
  return files;
}

TEST(PlaySession, ShotsOfEachStateChangeAndShotLineRepeatByteForByteAndShowTheGoldenScreens) {
  TempFolder temp;
  auto shoot = [&](const std::string& name, const Lines& more) {
    Lines options{"--shots", temp / name};
    options.insert(options.end(), more.begin(), more.end());
    SessionRun run = PlayTheSession(temp, name + ".trace", options);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.succeeded) << "the script's end ran and the console got no error";
    if (more.empty()) {
      std::string golden = Engine::RunnerSamples::DifferenceFromGolden(run.trace, AppGoldenFile("FirstVisit.trace"));
      EXPECT_TRUE(golden.empty()) << "shots change what the session does; " << golden;
    }
    return FilesIn(temp / name);
  };
  const std::map<std::string, std::string> first = shoot("first", {});
  Lines names;
  for (const auto& [name, bytes] : first) names.push_back(name);
  EXPECT_EQ(names,
            (Lines{"0001-InitialState.png", "0002-IntroState.png", "0003-intro.png",
                   "0004-LevelSelectState-from-OnPlayButton.png", "0005-floor-select.png",
                   "0006-GameState-floor-0-right-False.png", "0007-floor-0.png", "0008-floor-1.png", "0009-floor-2.png",
                   "0010-LevelSelectState-from-OnBack.png", "0011-IntroState-from-OnBack.png", "0012-end.png"}))
      << "a shot per printed state change and per shot line, in order, and the end";
  EXPECT_TRUE(shoot("second", {}) == first) << "a second session in the same process shoots other bytes";
  EXPECT_TRUE(shoot("wider", {"--pool-threads", "3"}) == first)
      << "a session on three worker threads shoots other bytes";

  const TestCommon::GoldenFolders folders{AppGoldenFile("shots").string(), GOLDEN_DIFFERENCE_DIR};
  for (const char* screen : {"0003-intro", "0005-floor-select", "0007-floor-0"}) {
    SCOPED_TRACE(screen);
    auto shot = first.find(std::string(screen) + ".png");
    ASSERT_NE(shot, first.end());
    std::optional<Engine::Images::ImageData> image =
        Engine::Images::Decode(std::span(reinterpret_cast<const uint8_t*>(shot->second.data()), shot->second.size()));
    ASSERT_TRUE(image);
    std::string difference = TestCommon::CompareWithGolden(*image, std::string(screen).substr(5), folders);
    EXPECT_TRUE(difference.empty()) << difference;
  }
}

TEST(PlaySession, AScriptLineNamingAMissingObjectFailsWithItsLineAndAMalformedOneBeforeAnyFrame) {
  TempFolder temp;
  struct Case {
    const char* script;
    int exitCode;
    const char* message;
  };
  const Case cases[] = {
      {"wait 0.1\ntap @\"App/Game/Nowhere\"\nend\n", 1, "bad.txt:2: no active object \"App/Game/Nowhere\""},
      {"wait 0.1\ndrag 0 10 10 in\n", 2, "bad.txt:2: "},
      {"wait 0.1\nshot\nend\n", 2, "bad.txt:2: \"shot\" takes 1 value(s), 0 given"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    temp.Write("bad.txt", c.script);
    Engine::RunnerOptions options = Engine::RunnerSamples::FastRun("", temp / "data", 200);
    options.input = temp / "bad.txt";
    options.trace = temp / "bad.trace";
    options.setup = SetUpProgram;
    Engine::RunnerSamples::CapturedConsole console;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Engine::RunWorld(options), c.exitCode);
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(printed.find(c.message), std::string::npos) << printed;
    Lines trace = Engine::RunnerSamples::ReadLines(options.trace);
    const bool anyFrame =
        std::any_of(trace.begin(), trace.end(), [](const std::string& l) { return l.rfind("1 ", 0) == 0; });
    EXPECT_EQ(anyFrame, c.exitCode == 1);
  }
}

}  // namespace
}  // namespace PlayHouse
