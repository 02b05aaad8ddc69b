/*
 * Runs saved preferences through real files, in a fresh temporary folder for each test. Launch
 * drops the current World and creates another on the same folder, so a value seen afterwards must
 * have come from disk. A capturing console sink counts the errors and warnings raised while
 * loading and saving. The tests cover the exact text written, damaged and oversized files that are
 * set aside, single bad entries, failing saves and the in-memory mode.
 */
#include "engine/preferences/PreferencesFile.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/console/CaptureSink.hpp"
#include "engine/console/Console.hpp"
#include "engine/core/World.hpp"
#include "engine/preferences/Preferences.hpp"
#include "engine/preferences/PreferencesStore.hpp"

namespace {

using Engine::PreferenceMap;
using Engine::World;
namespace Preferences = Engine::Preferences;
namespace PreferencesFile = Engine::PreferencesFile;

// Binary mode keeps the bytes as stored, so comparisons with expected text are exact. A file that
// cannot be opened reads as an empty string.
std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Replaces the whole content. The temporary stream closes at the end of the statement, so the text
// is in the file before a following Launch reads it.
void WriteText(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

// Lowers the process's file-size limit for its lifetime; a write beyond it fails with EFBIG.
class FileSizeLimit {
 public:
  // The signal is ignored before the limit drops, because the default action of SIGXFSZ ends the
  // process instead of letting the write return an error.
  explicit FileSizeLimit(rlim_t bytes) {
    previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit lowered = previous_;
    // The soft limit alone is lowered. With the hard limit untouched, the destructor can raise the
    // soft one again without special rights.
    lowered.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &lowered);
  }
  // Undoes the constructor in reverse: the old limit is back before the old signal handling is.
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousSignal_);
  }

 private:
  rlimit previous_{};
  void (*previousSignal_)(int) = nullptr;
};

// Worlds started one after the other on the same data folder, as launches of the program are. The
// console is captured for the whole test.
class PreferencesFileTest : public testing::Test {
 protected:
  void SetUp() override {
    static int32_t count = 0;
    // The process id separates test programs running at the same time, and the counter separates
    // the tests within one process.
    folder_ = std::filesystem::temp_directory_path() /
              ("playhouse-prefs-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
    std::filesystem::create_directories(folder_);
    // The sinks are swapped before a World exists, so messages logged while preferences load are
    // captured too.
    savedSinks_ = Engine::Console::sinks();
    Engine::Console::SetSinks({capture_});
  }
  // The World goes first, while its folder still exists and the capture still receives what it
  // logs. The earlier sinks return before the folder is deleted.
  void TearDown() override {
    world_.reset();
    Engine::Console::SetSinks(savedSinks_);
    std::filesystem::remove_all(folder_);
  }

  // Ends the previous World without asking it to quit, so changes since its last save are lost.
  // The capture is not cleared here, so errors() and warnings() add up over every launch in a
  // test.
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
  int32_t warnings() const { return capture_->Count(Engine::ConsoleLevel::Warning); }
  // Launches on a file of this content, which cannot be used: one error holding the message, an
  // empty store, and the file moved aside whole, to the path answered.
  std::filesystem::path LaunchOnUnusable(const std::string& content, const std::string& message) {
    WriteText(file(), content);
    Launch();
    EXPECT_EQ(errors(), 1);
    EXPECT_TRUE(capture_->Contains(Engine::ConsoleLevel::Error, message)) << message;
    EXPECT_TRUE(Engine::PreferencesStore::current().written().empty());
    EXPECT_FALSE(std::filesystem::exists(file()));
    std::vector<std::filesystem::path> asides = Asides();
    EXPECT_EQ(asides.size(), 1u);
    // ASSERT macros need a function returning void, so the size is checked with EXPECT and this
    // return guards the index below.
    if (asides.empty()) return {};
    EXPECT_EQ(std::filesystem::file_size(asides[0]), content.size());
    return asides[0];
  }
  // The copies set aside beside the file, by name.
  std::vector<std::filesystem::path> Asides() const {
    std::vector<std::filesystem::path> found;
    // Directory iteration has no defined order, hence the sort after the loop.
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
      if (entry.path().filename().string().starts_with("preferences.json.corrupt-")) found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    return found;
  }

  std::filesystem::path folder_;
  // The test framework builds a new fixture object for each test, so the counts start at zero.
  std::shared_ptr<Engine::CaptureSink> capture_ = std::make_shared<Engine::CaptureSink>();
  std::vector<std::shared_ptr<Engine::IConsoleSink>> savedSinks_;
  std::unique_ptr<World> world_;
};

TEST_F(PreferencesFileTest, ANewWorldOnTheSameFolderSeesOnlySavedValues) {
  Launch();
  Preferences::SetInt("saved", 1);
  Preferences::Save();
  Preferences::SetInt("unsaved", 2);
  // Overwrites a key that is already saved. Reading 1 rather than 5 after the relaunch shows that
  // neither new keys nor changed ones reach the file without a save.
  Preferences::SetInt("saved", 5);
  Launch();  // the first World is dropped without a quit, as in a crash
  EXPECT_EQ(Preferences::GetInt("saved"), 1);
  EXPECT_FALSE(Preferences::HasKey("unsaved"));
  EXPECT_EQ(Preferences::savedSnapshot(), (PreferenceMap{{"saved", 1}}));
  // The count belongs to the running World: the save made before the relaunch is not included, and
  // loading does not count as one.
  EXPECT_EQ(Preferences::saveCount(), 0);

  Preferences::SetString("name", "Ann");
  // The request alone is not enough; the following Step carries out the quit and with it the save.
  world_->RequestQuit();
  world_->Step(0.02f);
  Launch();
  EXPECT_EQ(Preferences::GetString("name"), "Ann");
  EXPECT_EQ(errors(), 0);
}

TEST_F(PreferencesFileTest, TheFileHoldsSortedKeysShortestFloatsAndUtf8TextAndNothingElseIsLeft) {
  Launch();
  // C3 A9 is one accented letter in UTF-8. It must appear in the file as those two bytes, while
  // the quote after it is escaped.
  Preferences::SetString("b", "h\xC3\xA9\"llo");
  Preferences::SetFloat("a", 0.1f);
  // Written as a subtraction because 2147483648 does not fit an int, so the lowest value cannot be
  // spelled as a plain negated int literal.
  Preferences::SetInt("c", -2147483647 - 1);
  Preferences::Save();
  EXPECT_EQ(ReadText(file()),
            "{\n"
            "  \"a\": {\n    \"float\": \"0.1\"\n  },\n"
            "  \"b\": {\n    \"string\": \"h\xC3\xA9\\\"llo\"\n  },\n"
            "  \"c\": {\n    \"int\": -2147483648\n  }\n"
            "}\n");
  // Listing the whole folder also catches a temporary file left behind by the save.
  std::vector<std::filesystem::path> entries(std::filesystem::directory_iterator(folder_), {});
  EXPECT_EQ(entries, std::vector<std::filesystem::path>{file()});
}

// JSON numbers have no spelling for NaN or infinity, which text can carry. The finite cases are
// the smallest positive float, to which 1e-45f rounds, and the largest one.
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
  // NaN compares unequal even to itself, and minus zero compares equal to zero, so these two need
  // isnan and signbit instead of EXPECT_EQ.
  EXPECT_TRUE(std::isnan(Preferences::GetFloat("nan")));
  EXPECT_TRUE(std::signbit(Preferences::GetFloat("minusZero")));
  EXPECT_EQ(Preferences::GetFloat("inf"), inf);
  EXPECT_EQ(Preferences::GetFloat("small"), 1e-45f);
  EXPECT_EQ(Preferences::GetFloat("big"), 3.4028235e38f);
}

TEST_F(PreferencesFileTest, ACorruptFileIsKeptAsideLoggedAndTheStoreStartsEmpty) {
  // Begins as a valid document and breaks off after the second key. The readable first entry is
  // not rescued: the store starts empty.
  const std::string garbage = "{\"a\": {\"int\": 1}, \"b\": ";
  const std::filesystem::path aside = LaunchOnUnusable(garbage, "is corrupt");
  EXPECT_EQ(ReadText(aside), garbage);

  Preferences::SetInt("a", 2);
  Preferences::Save();
  Launch();
  EXPECT_EQ(Preferences::GetInt("a"), 2);
  EXPECT_EQ(ReadText(aside), garbage);

  // The next corruption gets a copy of its own.
  WriteText(file(), "[]");
  Launch();
  ASSERT_EQ(Asides().size(), 2u);
  EXPECT_EQ(ReadText(aside), garbage);
  // Which of the two copies sorts first is not assumed. The one that is not the first copy must
  // hold the new text.
  EXPECT_EQ(ReadText(Asides()[0] == aside ? Asides()[1] : Asides()[0]), "[]");
  for (const Engine::ConsoleEntry& entry : capture_->entries())
    EXPECT_EQ(entry.ToString().find("Preferences: Preferences:"), std::string::npos) << entry.ToString();
}

TEST_F(PreferencesFileTest, AnEntryThatIsNoValidSlotIsSkippedWithOneWarningAndTheRestLoad) {
  const std::string text = "{\"good\": {\"int\": 3}, \"bad\": {\"int\": \"3\"}, \"name\": {\"string\": \"Ann\"}}";
  WriteText(file(), text);
  Launch();
  EXPECT_EQ(errors(), 0);
  EXPECT_EQ(warnings(), 1);
  EXPECT_TRUE(capture_->Contains(Engine::ConsoleLevel::Warning, "\"bad\""));
  EXPECT_TRUE(capture_->Contains(Engine::ConsoleLevel::Warning, "holds no integer"));
  EXPECT_EQ(Preferences::GetInt("good"), 3);
  EXPECT_EQ(Preferences::GetString("name"), "Ann");
  EXPECT_FALSE(Preferences::HasKey("bad"));
  // An unusable file is moved aside, but here it is copied: the store stays in use, and the full
  // text, including the skipped entry, exists in both places.
  ASSERT_EQ(Asides().size(), 1u);
  EXPECT_EQ(ReadText(Asides()[0]), text);
  EXPECT_EQ(ReadText(file()), text);  // the file itself is only rewritten by the next save
}

TEST_F(PreferencesFileTest, AnOversizedFileIsSetAsideWithAClearMessage) {
  // The JSON is well formed, so size is the sole reason for refusal. The filler alone has exactly
  // the permitted length, and the 23 characters around it push the file over.
  std::string huge = "{\"big\": {\"string\": \"" + std::string(PreferencesFile::kMaxFileBytes, 'x') + "\"}}";
  LaunchOnUnusable(huge, "above the 8 MiB a preferences file may have");
}

TEST_F(PreferencesFileTest, DecodeRefusesDocumentsAndSkipsEntriesThatAreNotSlots) {
  // Faults that refuse the whole document: no JSON, a root that is not an object, and a string
  // with a byte that is not UTF-8.
  for (std::string text : {"", "[1]", "{\"a\": {\"string\": \"\xFF\"}}"}) {
    std::string error;
    EXPECT_FALSE(PreferencesFile::Decode(text, error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
  // An entry must be an object with exactly one known slot of the right kind. The two large
  // integers lie one step outside the int32 range, and a float must be text that parses to its
  // end.
  const std::vector<std::string> badEntries = {
      "1",
      "{}",
      "{\"int\": 1, \"float\": \"1\"}",
      "{\"int\": 2147483648}",
      "{\"int\": -2147483649}",
      "{\"int\": 1.5}",
      "{\"float\": 1.5}",
      "{\"float\": \"1.5x\"}",
      "{\"string\": 3}",
      "{\"bool\": true}",
  };
  for (const std::string& entry : badEntries) {
    // The valid neighbour comes after the bad entry, so decoding has to carry on past it.
    std::string text = "{\"a\": " + entry + ", \"ok\": {\"int\": 1}}";
    std::string error;
    std::optional<PreferencesFile::Contents> contents = PreferencesFile::Decode(text, error);
    ASSERT_TRUE(contents) << text;
    EXPECT_EQ(contents->values, (PreferenceMap{{"ok", 1}})) << text;
    ASSERT_EQ(contents->skipped.size(), 1u) << text;
    EXPECT_EQ(contents->skipped[0].first, "a");
    EXPECT_FALSE(contents->skipped[0].second.empty()) << text;
  }
  std::string error;
  auto contents = PreferencesFile::Decode("{\"z\": {\"int\": 2147483647}, \"a\": {\"float\": \"-0\"}}", error);
  ASSERT_TRUE(contents);
  EXPECT_EQ(contents->values, (PreferenceMap{{"a", -0.0f}, {"z", 2147483647}}));
  EXPECT_TRUE(contents->skipped.empty());
}

TEST_F(PreferencesFileTest, ASaveBeyondTheFileSizeLimitLosesNothing) {
  Launch();
  Preferences::SetString("name", "Ann");
  Preferences::Save();
  const std::string before = ReadText(file());
  {
    // The saved file is 40 bytes, which makes the limit 56: enough for the old content, far too
    // little for 4096 characters. The write therefore fails part way, and the scope lifts the
    // limit before the checks and the relaunch.
    FileSizeLimit limit(before.size() + 16);
    Preferences::SetString("name", std::string(4096, 'x'));
    Preferences::Save();
  }
  EXPECT_EQ(errors(), 1);
  EXPECT_TRUE(capture_->Contains(Engine::ConsoleLevel::Error, "not saved"));
  EXPECT_EQ(ReadText(file()), before);
  std::vector<std::filesystem::path> entries(std::filesystem::directory_iterator(folder_), {});
  EXPECT_EQ(entries, std::vector<std::filesystem::path>{file()});  // no temporary file is left
  Launch();
  EXPECT_EQ(Preferences::GetString("name"), "Ann");
}

// A directory that is not empty can be neither opened for writing nor replaced by renaming a file
// onto it, so a save relying on that one name would fail.
TEST_F(PreferencesFileTest, ASaveDoesNotDependOnAFixedTemporaryName) {
  // What a crashed writer of a fixed name could leave behind, made unremovable.
  std::filesystem::create_directories(folder_ / "preferences.json.tmp" / "busy");
  Launch();
  Preferences::SetInt("a", 1);
  Preferences::Save();
  EXPECT_EQ(errors(), 0);
  Launch();
  EXPECT_EQ(Preferences::GetInt("a"), 1);
}

TEST_F(PreferencesFileTest, AFailedSaveIsLoggedAndKeepsTheLastSavedState) {
  // A data "folder" that is a plain file cannot hold the preferences file.
  std::filesystem::path blocked = folder_ / "blocked";
  WriteText(blocked, "x");
  Engine::WorldConfig config;
  config.persistentDataPath = blocked.string();
  // Created directly because Launch would use folder_. No World exists yet in this test, so there
  // is none to reset first.
  world_ = World::Create(config);
  Preferences::SetInt("a", 1);
  Preferences::Save();
  EXPECT_EQ(errors(), 1);
  EXPECT_TRUE(capture_->Contains(Engine::ConsoleLevel::Error, "not saved"));
  // A failed save neither counts nor moves the live values into the saved snapshot.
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
  // The saved layer lives in the World as well, so in this mode a relaunch loses even what was
  // saved.
  Launch(true);
  EXPECT_FALSE(Preferences::HasKey("a"));
}

}  // namespace
