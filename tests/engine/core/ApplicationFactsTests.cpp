/*
 * Checks the facts a world reports about its application, machine and wall clock, which start from
 * its WorldConfig and can be changed through static setters. The WorldTest fixture supplies the
 * world, its folders, a console to inspect and a URL opener that records; LocalOpenerTest
 * overrides MakeConfig to go without that opener. The wall clock tests cover its modes: pinned and
 * still, pinned to the frames, and unpinned or without a world, when it reads the system clock.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/console/Console.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/SystemInfo.hpp"
#include "engine/core/WallClock.hpp"
#include "engine/core/World.hpp"
#include "engine/testing/WorldTest.hpp"

namespace Engine {
namespace {

using namespace std::chrono;

class ApplicationFactsTest : public Testing::WorldTest {};

TEST_F(ApplicationFactsTest, TheWorldsFactsComeFromItsConfigAndAreSettable) {
  EXPECT_TRUE(Application::isPlaying());
  EXPECT_EQ(Application::version(), "1.0");
  EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxPlayer);
  EXPECT_EQ(Application::systemLanguage(), SystemLanguage::English);
  EXPECT_EQ(Application::persistentDataPath(), dataFolder().string());
  EXPECT_TRUE(std::filesystem::is_directory(dataFolder()));
  EXPECT_EQ(Application::temporaryCachePath(), cacheFolder().string());
  EXPECT_TRUE(std::filesystem::is_directory(cacheFolder()));
  EXPECT_NE(cacheFolder(), dataFolder());
  EXPECT_EQ(Application::dataPath(), "");
  // This path follows dataPath, and an empty dataPath gives an empty result rather than a bare
  // "/StreamingAssets".
  EXPECT_EQ(Application::streamingAssetsPath(), "");
  Application::set_dataPath("/content");
  EXPECT_EQ(Application::streamingAssetsPath(), "/content/StreamingAssets");

  EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
  Application::set_internetReachability(NetworkReachability::NotReachable);
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);

  EXPECT_GE(SystemInfo::processorCount(), 1);
  SystemInfo::set_processorCount(6);
  EXPECT_EQ(SystemInfo::processorCount(), 6);
  // Counts below 1 are raised to 1, so code that divides work by the count never sees 0.
  SystemInfo::set_processorCount(0);
  EXPECT_EQ(SystemInfo::processorCount(), 1);

  EXPECT_EQ(Application::memoryFigures().totalAllocated, 0);
  // The second value is totalReserved and the last is graphicsDriver; n << 20 is n times
  // 1,048,576.
  Application::set_memoryFigures({100 << 20, 150 << 20, 20 << 20, 50 << 20});
  EXPECT_EQ(Application::memoryFigures().totalReserved, 150 << 20);
  EXPECT_EQ(Application::memoryFigures().graphicsDriver, 50 << 20);
}

TEST_F(ApplicationFactsTest, OpenedURLsAreRecordedAndTheFixtureIsTheOpener) {
  Application::OpenURL("https://example.org/store");
  EXPECT_EQ(openedURLs().values(), (std::vector<std::string>{"https://example.org/store"}));
  // With an opener in the config, the URL goes there and nothing is printed.
  EXPECT_FALSE(console().Contains(ConsoleLevel::Log, "Open URL"));
}

class LocalOpenerTest : public Testing::WorldTest {
 protected:
  WorldConfig MakeConfig() override {
    // Starts from the fixture's own config, so only the three settings below differ from the other
    // tests.
    WorldConfig config = WorldTest::MakeConfig();
    // A null opener selects the local one, which logs the URL to the console.
    config.urlOpener = nullptr;
    config.processorCount = 3;
    config.internetReachability = NetworkReachability::NotReachable;
    return config;
  }
};

TEST_F(LocalOpenerTest, TheLocalOpenerPrintsTheURL) {
  Application::OpenURL("https://example.org/page");
  EXPECT_TRUE(console().Contains(ConsoleLevel::Log, "Open URL: https://example.org/page"));
  // The URL is recorded by the application whichever opener handles it.
  EXPECT_EQ(Application::openedURLs(), (std::vector<std::string>{"https://example.org/page"}));
  EXPECT_EQ(SystemInfo::processorCount(), 3);
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
}

TEST_F(ApplicationFactsTest, TheWallClockCanBePinnedAndMoved) {
  // 2024-03-07 23:30:00 UTC, shown two hours ahead: the 8th of March, 01:30 local time.
  WallClock::TimePoint moment = sys_days{year{2024} / March / 7} + hours{23} + minutes{30};
  WallClock::Pin(moment, hours{2});
  EXPECT_EQ(WallClock::utcNow(), moment);
  WallClock::LocalDateTime local = WallClock::localNow();
  EXPECT_EQ(local.year, 2024);
  EXPECT_EQ(local.month, 3);
  EXPECT_EQ(local.day, 8);
  EXPECT_EQ(local.hour, 1);
  EXPECT_EQ(local.minute, 30);
  // Local time goes from 01:30 on the 8th to 01:30 on the 9th, plus 250 ms.
  WallClock::Advance(days{1} + milliseconds{250});
  local = WallClock::localNow();
  EXPECT_EQ(local.day, 9);
  EXPECT_EQ(local.millisecond, 250);
  StepFrames(10);
  EXPECT_EQ(WallClock::utcNow(), moment + days{1} + milliseconds{250}) << "frames do not move a pinned clock";
  WallClock::Unpin();
  // The system clock is later than the pinned 2024 moment, so a larger value shows the pin is
  // gone.
  EXPECT_GT(WallClock::utcNow(), moment);
}

TEST_F(ApplicationFactsTest, AClockPinnedToTheFramesMovesWithTheRealClockOnly) {
  WallClock::TimePoint moment = sys_days{year{2026} / December / 24} + hours{10};
  // Frames stepped before the pin must not count: the clock reads exactly the given moment when
  // pinned.
  StepFrames(3);
  WallClock::PinToFrames(moment, hours{-5});
  EXPECT_EQ(WallClock::utcNow(), moment);
  EXPECT_EQ(WallClock::utcOffset(), hours{-5});
  StepFrames(50);
  EXPECT_EQ(WallClock::utcNow(), moment + seconds{1}) << "50 frames of 0.02 s";
  // Added to the 1 s already passed, this gives 3.5 s.
  AdvanceRealTime(2.5f);
  EXPECT_EQ(WallClock::utcNow(), moment + milliseconds{3500}) << "time that passes between frames counts";
  WallClock::Advance(hours{1});
  // Real time goes from 3.5 s to 4 s, though the scaled clock would take only 1/3 s of this step.
  // The hour from Advance is kept on top.
  Step(0.5f);
  EXPECT_EQ(WallClock::utcNow(), moment + hours{1} + seconds{4}) << "the full dt, beyond the maximum delta time";
  WallClock::Pin(moment);
  Step();
  EXPECT_EQ(WallClock::utcNow(), moment) << "a plain pin stands still again";
}

// Uses no fixture, so no world exists here. Two direct readings of the system clock bracket the
// tested one.
TEST(WallClockWithoutAWorld, ReadsTheSystemClock) {
  auto before = system_clock::now();
  auto now = WallClock::utcNow();
  EXPECT_GE(now, before);
  EXPECT_LE(now, system_clock::now());
}

}  // namespace
}  // namespace Engine
