#include "engine/preferences/PreferencesFile.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/console/CaptureSink.hpp"
#include "engine/console/Console.hpp"
#include "engine/core/World.hpp"
#include "engine/preferences/Preferences.hpp"

namespace {

using Engine::PreferenceMap;
using Engine::World;
namespace Preferences = Engine::Preferences;
namespace PreferencesFile = Engine::PreferencesFile;

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

// Worlds started one after the other on the same data folder, as launches of the program are. The
// console is captured for the whole test.
class PreferencesFileTest : public testing::Test {
 protected:
  void SetUp() override {
    static int32_t count = 0;
    folder_ = std::filesystem::temp_directory_path() /
              ("playhouse-prefs-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
    std::filesystem::create_directories(folder_);
    savedSinks_ = Engine::Console::sinks();
    Engine::Console::SetSinks({capture_});
  }
  void TearDown() override {
    world_.reset();
    Engine::Console::SetSinks(savedSinks_);
    std::filesystem::remove_all(folder_);
  }

  World& Launch(bool inMemory = false) {
    world_.reset();
    Engine::WorldConfig config;
    config.persistentDataPath = folder_.string();
    config.inMemoryPreferences = inMemory;
    world_ = World::Create(config);
    return *world_;
  }
  std::filesystem::path file() const { return folder_ / PreferencesFile::fileName; }
  int32_t errors() const { return capture_->Count(Engine::ConsoleLevel::Error); }

  std::filesystem::path folder_;
  std::shared_ptr<Engine::CaptureSink> capture_ = std::make_shared<Engine::CaptureSink>();
  std::vector<std::shared_ptr<Engine::IConsoleSink>> savedSinks_;
  std::unique_ptr<World> world_;
};

TEST_F(PreferencesFileTest, ANewWorldOnTheSameFolderSeesOnlySavedValues) {
  Launch();
  Preferences::SetInt("saved", 1);
  Preferences::Save();
  Preferences::SetInt("unsaved", 2);
  Preferences::SetInt("saved", 5);
  Launch();  // the first World is dropped without a quit, as in a crash
  EXPECT_EQ(Preferences::GetInt("saved"), 1);
  EXPECT_FALSE(Preferences::HasKey("unsaved"));
  EXPECT_EQ(Preferences::savedSnapshot(), (PreferenceMap{{"saved", 1}}));
  EXPECT_EQ(Preferences::saveCount(), 0);

  Preferences::SetString("name", "Ann");
  world_->RequestQuit();
  world_->Step(0.02f);
  Launch();
  EXPECT_EQ(Preferences::GetString("name"), "Ann");
  EXPECT_EQ(errors(), 0);
}

TEST_F(PreferencesFileTest, TheFileHoldsSortedKeysShortestFloatsAndUtf8TextAndNothingElseIsLeft) {
  Launch();
  Preferences::SetString("b", "h\xC3\xA9\"llo");
  Preferences::SetFloat("a", 0.1f);
  Preferences::SetInt("c", -2147483647 - 1);
  Preferences::Save();
  EXPECT_EQ(ReadText(file()),
            "{\n"
            "  \"a\": {\n    \"float\": \"0.1\"\n  },\n"
            "  \"b\": {\n    \"string\": \"h\xC3\xA9\\\"llo\"\n  },\n"
            "  \"c\": {\n    \"int\": -2147483648\n  }\n"
            "}\n");
  std::vector<std::filesystem::path> entries(std::filesystem::directory_iterator(folder_), {});
  EXPECT_EQ(entries, std::vector<std::filesystem::path>{file()});
}

TEST_F(PreferencesFileTest, SpecialFloatsSurviveAReload) {
  Launch();
  const float inf = std::numeric_limits<float>::infinity();
  Preferences::SetFloat("nan", std::nanf(""));
  Preferences::SetFloat("minusZero", -0.0f);
  Preferences::SetFloat("inf", inf);
  Preferences::SetFloat("small", 1e-45f);
  Preferences::SetFloat("big", 3.4028235e38f);
  Preferences::Save();
  Launch();
  EXPECT_TRUE(std::isnan(Preferences::GetFloat("nan")));
  EXPECT_TRUE(std::signbit(Preferences::GetFloat("minusZero")));
  EXPECT_EQ(Preferences::GetFloat("inf"), inf);
  EXPECT_EQ(Preferences::GetFloat("small"), 1e-45f);
  EXPECT_EQ(Preferences::GetFloat("big"), 3.4028235e38f);
}

TEST_F(PreferencesFileTest, ACorruptFileIsKeptAsideLoggedAndTheStoreStartsEmpty) {
  const std::string garbage = "{\"a\": {\"int\": 1}, \"b\": ";
  WriteText(file(), garbage);
  Launch();
  EXPECT_EQ(errors(), 1);
  EXPECT_TRUE(capture_->Contains(Engine::ConsoleLevel::Error, "is corrupt"));
  EXPECT_FALSE(Preferences::HasKey("a"));
  EXPECT_FALSE(std::filesystem::exists(file()));
  std::filesystem::path aside = file();
  aside += ".corrupt";
  EXPECT_EQ(ReadText(aside), garbage);

  Preferences::SetInt("a", 2);
  Preferences::Save();
  Launch();
  EXPECT_EQ(Preferences::GetInt("a"), 2);
  EXPECT_EQ(ReadText(aside), garbage);
}

TEST_F(PreferencesFileTest, DecodeRefusesEveryDocumentThatIsNotSlotEntries) {
  const std::vector<std::string> bad = {
      "",
      "[1]",
      "{\"a\": 1}",
      "{\"a\": {}}",
      "{\"a\": {\"int\": 1, \"float\": \"1\"}}",
      "{\"a\": {\"int\": 2147483648}}",
      "{\"a\": {\"int\": -2147483649}}",
      "{\"a\": {\"int\": 1.5}}",
      "{\"a\": {\"float\": 1.5}}",
      "{\"a\": {\"float\": \"1.5x\"}}",
      "{\"a\": {\"string\": 3}}",
      "{\"a\": {\"bool\": true}}",
      "{\"a\": {\"string\": \"\xFF\"}}",
  };
  for (const std::string& text : bad) {
    PreferenceMap values{{"stale", 1}};
    std::string error;
    EXPECT_FALSE(PreferencesFile::Decode(text, values, error)) << text;
    EXPECT_TRUE(values.empty()) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
  PreferenceMap values;
  std::string error;
  ASSERT_TRUE(PreferencesFile::Decode("{\"z\": {\"int\": 2147483647}, \"a\": {\"float\": \"-0\"}}", values, error));
  EXPECT_EQ(values, (PreferenceMap{{"a", -0.0f}, {"z", 2147483647}}));
}

TEST_F(PreferencesFileTest, AFailedSaveIsLoggedAndKeepsTheLastSavedState) {
  // A data "folder" that is a plain file cannot hold the preferences file.
  std::filesystem::path blocked = folder_ / "blocked";
  WriteText(blocked, "x");
  Engine::WorldConfig config;
  config.persistentDataPath = blocked.string();
  world_ = World::Create(config);
  Preferences::SetInt("a", 1);
  Preferences::Save();
  EXPECT_EQ(errors(), 1);
  EXPECT_TRUE(capture_->Contains(Engine::ConsoleLevel::Error, "not saved"));
  EXPECT_EQ(Preferences::saveCount(), 0);
  EXPECT_TRUE(Preferences::savedSnapshot().empty());
  EXPECT_EQ(ReadText(blocked), "x");
}

TEST_F(PreferencesFileTest, TheInMemoryFakeKeepsBothLayersAndWritesNoFile) {
  Launch(true);
  Preferences::SetInt("a", 1);
  EXPECT_TRUE(Preferences::savedSnapshot().empty());
  Preferences::Save();
  EXPECT_EQ(Preferences::savedSnapshot(), (PreferenceMap{{"a", 1}}));
  EXPECT_EQ(Preferences::saveCount(), 1);
  EXPECT_FALSE(std::filesystem::exists(file()));
  Launch(true);
  EXPECT_FALSE(Preferences::HasKey("a"));
}

}  // namespace
