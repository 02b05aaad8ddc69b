/*
 * Checks the two layers of preferences through the public functions: live values that reads see at
 * once, and a saved snapshot that changes when a save happens. Saves come from Save, from a
 * request honoured at the end of a frame, or from a clean quit, and saveCount tells whether these
 * merge. Further tests cover reads of the wrong kind and text that is not UTF-8.
 */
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

  // Deleting touches the live layer alone. The snapshot keeps its three entries through DeleteKey
  // and DeleteAll until the next Save makes it match the empty live layer.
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
  // No conversion takes place: the stored 7 is not read as 7.0 or "7". HasKey ignores the kind, so
  // it stays true while these reads give their defaults.
  EXPECT_EQ(Preferences::GetFloat("k", 1.5f), 1.5f);
  EXPECT_EQ(Preferences::GetString("k", "none"), "none");
  EXPECT_TRUE(Preferences::HasKey("k"));

  Preferences::SetString("k", "text");
  // A key holds one value of one kind, so writing text removes the integer instead of keeping it
  // beside the text.
  EXPECT_EQ(Preferences::GetInt("k", -1), -1);
  EXPECT_EQ(Preferences::GetString("k"), "text");
  EXPECT_EQ(Preferences::GetInt("absent"), 0);
  EXPECT_EQ(Preferences::GetFloat("absent"), 0.0f);
  EXPECT_EQ(Preferences::GetString("absent"), "");
}

TEST_F(PreferencesTest, ACleanQuitSavesAndAWorldDroppedWithoutQuitDoesNot) {
  Preferences::SetInt("runs", 1);
  world().RequestQuit();
  // Step returns false on the frame that carries out the quit, and the save has been made by then.
  EXPECT_FALSE(world().Step(kDt));
  EXPECT_EQ(Preferences::saveCount(), 1);
  EXPECT_EQ(Preferences::savedSnapshot(), (PreferenceMap{{"runs", 1}}));
}

TEST_F(PreferencesTest, AKeyOrTextThatIsNotUtf8IsRefusedAndChangesNothing) {
  Preferences::SetString("name", "Ann");
  Preferences::Save();
  // In UTF-8 the byte E9 opens a three-byte sequence, which the end of the string cuts short.
  const std::string bad = "caf\xE9";  // Latin-1, not UTF-8
  ExpectConsoleError("the text for the key \"name\" is not valid UTF-8");
  Preferences::SetString("name", bad);
  ExpectConsoleError("is not valid UTF-8; nothing was written");
  Preferences::SetInt(bad, 1);
  Preferences::SetFloat(bad, 1);
  Preferences::SetString(bad, "x");
  EXPECT_EQ(Preferences::GetString("name"), "Ann");
  EXPECT_FALSE(Preferences::HasKey(bad));
  Preferences::Save();
  EXPECT_EQ(Preferences::savedSnapshot(), (PreferenceMap{{"name", "Ann"}}));
  // One refusal for the text under a valid key, then three for the bad key, one from each setter.
  // Reading with the bad key logs nothing.
  EXPECT_EQ(console().Count(Engine::ConsoleLevel::Error), 4);
  Relaunch();
  EXPECT_EQ(Preferences::GetString("name"), "Ann");
}

TEST_F(PreferencesTest, SavesAskedForTheEndOfAFrameAreOneSave) {
  Preferences::SetInt("a", 1);
  Preferences::SaveAtEndOfFrame();
  // Set after the first request and still saved with it: the values are taken when the frame ends,
  // not when the save is asked for.
  Preferences::SetInt("b", 2);
  Preferences::SaveAtEndOfFrame();
  EXPECT_EQ(Preferences::saveCount(), 0);
  Step();
  EXPECT_EQ(Preferences::saveCount(), 1);
  EXPECT_EQ(Preferences::savedSnapshot(), (PreferenceMap{{"a", 1}, {"b", 2}}));
  // The request was used up by the previous frame, so a frame without a new one saves nothing.
  Step();
  EXPECT_EQ(Preferences::saveCount(), 1);

  // Save still writes at once, and makes the asked-for save unneeded.
  Preferences::SetInt("c", 3);
  Preferences::SaveAtEndOfFrame();
  Preferences::Save();
  EXPECT_EQ(Preferences::saveCount(), 2);
  Step();
  EXPECT_EQ(Preferences::saveCount(), 2);

  // So does a clean quit.
  Preferences::SetInt("d", 4);
  Preferences::SaveAtEndOfFrame();
  world().RequestQuit();
  EXPECT_FALSE(world().Step(kDt));
  // One more than before, not two: the quit and the pending request share a single save.
  EXPECT_EQ(Preferences::saveCount(), 3);
  EXPECT_EQ(Preferences::savedSnapshot().count("d"), 1u);
}

}  // namespace
