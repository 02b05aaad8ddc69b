#include "External/Services/Utils/Runtime/persistence/AppSessionTracker.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/preferences/Preferences.hpp"
#include "engine/testing/WorldTest.hpp"

namespace {

using Quillon::Utils::AppSessionTracker;
namespace Preferences = Engine::Preferences;

// Launches of the app on one data folder, each with the app version set before it.
class AppSessionTrackerTest : public Engine::Testing::WorldTest {
 protected:
  Engine::WorldConfig MakeConfig() override {
    Engine::WorldConfig config = WorldTest::MakeConfig();
    config.version = version;
    return config;
  }
  // The launch so far ends its frame, so its stored values are saved, then the app starts again.
  void LaunchWith(std::string appVersion) {
    Step();
    version = std::move(appVersion);
    Relaunch();
  }

  std::string version = "1.0";
};

TEST_F(AppSessionTrackerTest, LaunchesAreCountedPerVersionAndInAll) {
  EXPECT_EQ(AppSessionTracker::sessionCountForCurrentVersion(), 1);
  EXPECT_EQ(AppSessionTracker::sessionCountTotal(), 1u);
  EXPECT_EQ(Preferences::GetString(AppSessionTracker::APP_VERSION), "1.0");

  LaunchWith("1.0");
  EXPECT_EQ(AppSessionTracker::sessionCountTotal(), 2u);
  EXPECT_EQ(AppSessionTracker::sessionCountForCurrentVersion(), 2);

  LaunchWith("1.1");
  EXPECT_EQ(AppSessionTracker::sessionCountForCurrentVersion(), 1);
  EXPECT_EQ(AppSessionTracker::sessionCountTotal(), 3u);

  LaunchWith("1.0");  // a downgrade is a change too
  EXPECT_EQ(AppSessionTracker::sessionCountForCurrentVersion(), 1);
  EXPECT_EQ(AppSessionTracker::sessionCountTotal(), 4u);
}

TEST_F(AppSessionTrackerTest, TheCountIsTakenOncePerWorldAndSavedWithTheTotal) {
  AppSessionTracker& tracker = AppSessionTracker::instance();
  EXPECT_EQ(&AppSessionTracker::instance(), &tracker);
  EXPECT_EQ(AppSessionTracker::sessionCountTotal(), 1u);
  Step();
  EXPECT_EQ(Preferences::saveCount(), 1);
  EXPECT_EQ(Preferences::savedSnapshot().count(std::string(AppSessionTracker::SESSION_COUNT_CURRENT_VERSION)), 1u);
  // The stored total is the unsigned form: 1 with bit 31 inverted.
  EXPECT_EQ(Preferences::GetInt(AppSessionTracker::SESSION_COUNT_TOTAL), -2147483647);
}

TEST_F(AppSessionTrackerTest, TheVersionCountIsReadFromTheStoreAndTheTotalIsTheValueAtCreation) {
  AppSessionTracker::instance();
  Preferences::SetInt(AppSessionTracker::SESSION_COUNT_CURRENT_VERSION, 9);
  Preferences::SetInt(AppSessionTracker::SESSION_COUNT_TOTAL, 5);
  EXPECT_EQ(AppSessionTracker::sessionCountForCurrentVersion(), 9);
  EXPECT_EQ(AppSessionTracker::sessionCountTotal(), 1u);
}

TEST_F(AppSessionTrackerTest, AMatchingVersionWithoutItsCountStartsAtOne) {
  Preferences::SetString(AppSessionTracker::APP_VERSION, "1.0");
  EXPECT_EQ(AppSessionTracker::sessionCountForCurrentVersion(), 1);
}

}  // namespace
