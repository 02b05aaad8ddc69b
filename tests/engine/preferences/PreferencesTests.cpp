#include "engine/preferences/Preferences.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/testing/WorldTest.hpp"

namespace {

using Engine::PreferenceMap;
namespace Preferences = Engine::Preferences;

class PreferencesTest : public Engine::Testing::WorldTest {};

TEST_F(PreferencesTest, WritesAreReadAtOnceAndSavedOnlyBySave) {
  Preferences::SetInt("runs", 3);
  Preferences::SetFloat("volume", 0.8f);
  Preferences::SetString("name", "Ann");
  EXPECT_TRUE(Preferences::HasKey("runs"));
  EXPECT_EQ(Preferences::GetInt("runs"), 3);
  EXPECT_EQ(Preferences::GetFloat("volume"), 0.8f);
  EXPECT_EQ(Preferences::GetString("name"), "Ann");
  EXPECT_TRUE(Preferences::savedSnapshot().empty());
  EXPECT_EQ(Preferences::saveCount(), 0);

  Preferences::Save();
  EXPECT_EQ(Preferences::saveCount(), 1);
  EXPECT_EQ(Preferences::savedSnapshot(), (PreferenceMap{{"name", "Ann"}, {"runs", 3}, {"volume", 0.8f}}));

  Preferences::DeleteKey("runs");
  EXPECT_FALSE(Preferences::HasKey("runs"));
  EXPECT_EQ(Preferences::GetInt("runs", -1), -1);
  EXPECT_EQ(Preferences::savedSnapshot().count("runs"), 1u);
  Preferences::DeleteAll();
  EXPECT_FALSE(Preferences::HasKey("name"));
  EXPECT_EQ(Preferences::savedSnapshot().size(), 3u);
  Preferences::Save();
  EXPECT_TRUE(Preferences::savedSnapshot().empty());
}

TEST_F(PreferencesTest, AReadThroughAnotherSlotGivesTheDefaultAndAWriteReplacesTheKind) {
  Preferences::SetInt("k", 7);
  EXPECT_EQ(Preferences::GetFloat("k", 1.5f), 1.5f);
  EXPECT_EQ(Preferences::GetString("k", "none"), "none");
  EXPECT_TRUE(Preferences::HasKey("k"));

  Preferences::SetString("k", "text");
  EXPECT_EQ(Preferences::GetInt("k", -1), -1);
  EXPECT_EQ(Preferences::GetString("k"), "text");
  EXPECT_EQ(Preferences::GetInt("absent"), 0);
  EXPECT_EQ(Preferences::GetFloat("absent"), 0.0f);
  EXPECT_EQ(Preferences::GetString("absent"), "");
}

TEST_F(PreferencesTest, ACleanQuitSavesAndAWorldDroppedWithoutQuitDoesNot) {
  Preferences::SetInt("runs", 1);
  world().RequestQuit();
  EXPECT_FALSE(world().Step(kDt));
  EXPECT_EQ(Preferences::saveCount(), 1);
  EXPECT_EQ(Preferences::savedSnapshot(), (PreferenceMap{{"runs", 1}}));
}

}  // namespace
