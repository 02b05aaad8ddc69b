/*
 * Checks how the runner picks its content and data folders: a given path is used or refused with a
 * reason, and an empty one falls back to the checkout or to the user's home. Because the fallbacks
 * depend on the environment and the working directory, two scope guards change these and put them
 * back. Both are state of the whole process, so the guards must end in reverse order of their
 * start, which nested scopes ensure.
 */
#include "engine/runner/RunnerFolders.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "tests/engine/runner/RunnerSamples.hpp"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using RunnerSamples::TempFolder;

// Sets an environment variable (or unsets it for null) for the scope.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    // Copied into a string before Set, because changing the variable can invalidate the pointer
    // from getenv. An empty optional means the variable was not set, which differs from set but
    // empty.
    if (const char* old = std::getenv(name)) previous_ = old;
    Set(value);
  }
  ~ScopedEnvironment() { Set(previous_ ? previous_->c_str() : nullptr); }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  void Set(const char* value) const {
    if (value)
      setenv(name_, value, 1);
    else
      unsetenv(name_);
  }
  // Only the pointer is kept, so the name must outlive the guard; a literal does.
  const char* name_;
  std::optional<std::string> previous_;
};

// Works in another folder for the scope.
class ScopedWorkingDirectory {
 public:
  // The initializer reads the old folder before the body moves to the new one.
  explicit ScopedWorkingDirectory(const fs::path& folder) : previous_(fs::current_path()) { fs::current_path(folder); }
  ~ScopedWorkingDirectory() { fs::current_path(previous_); }
  ScopedWorkingDirectory(const ScopedWorkingDirectory&) = delete;
  ScopedWorkingDirectory& operator=(const ScopedWorkingDirectory&) = delete;

 private:
  fs::path previous_;
};

TEST(RunnerFolders, AGivenContentFolderNeedsItsProjectSettings) {
  TempFolder temp;
  temp.Write("game/project.json", "{}");
  std::string error;
  auto found = RunnerFolders::FindContent(temp / "game", error);
  ASSERT_TRUE(found) << error;
  EXPECT_TRUE(fs::path(*found).is_absolute());
  EXPECT_TRUE(fs::equivalent(*found, temp / "game"));

  EXPECT_FALSE(RunnerFolders::FindContent(temp / "missing", error));
  EXPECT_EQ(error, "The content folder " + (temp / "missing") + " does not exist.");
  // Write makes the folder "empty", which then exists but lacks the settings file.
  temp.Write("empty/readme.txt", "");
  EXPECT_FALSE(RunnerFolders::FindContent(temp / "empty", error));
  EXPECT_EQ(error, "The content folder " + (temp / "empty") + " has no project.json.");
}

TEST(RunnerFolders, TheCheckoutsContentIsFoundWhereverTheBuildFolderAndTheWorkingDirectoryLie) {
  TempFolder elsewhere;
  // Declared after the temporary folder, so the process leaves that folder before it is removed.
  ScopedWorkingDirectory inside(elsewhere.path());
  std::string error;
  auto found = RunnerFolders::FindContent("", error);
  ASSERT_TRUE(found) << error;
  EXPECT_EQ(fs::path(*found).filename(), "content");
  EXPECT_TRUE(fs::is_regular_file(fs::path(*found) / "project.json"));
  EXPECT_TRUE(fs::is_directory(fs::path(*found).parent_path() / "engine" / "runner"));
}

TEST(RunnerFolders, TheDataFolderIsMadeWhereAskedOrUnderTheUsersHome) {
  TempFolder temp;
  std::string error;
  auto given = RunnerFolders::PrepareData(temp / "a/b/c", error);
  ASSERT_TRUE(given) << error;
  EXPECT_TRUE(fs::is_directory(temp / "a/b/c"));

  {
    // The temporary string lasts to the end of this declaration, which is enough because setenv
    // copies the value.
    ScopedEnvironment dataHome("XDG_DATA_HOME", (temp / "xdg").c_str());
    auto found = RunnerFolders::PrepareData("", error);
    ASSERT_TRUE(found) << error;
    EXPECT_TRUE(fs::equivalent(*found, temp / "xdg/playhouse"));
  }
  {
    // Unset, so that the search has to go on to HOME.
    ScopedEnvironment dataHome("XDG_DATA_HOME", nullptr);
    ScopedEnvironment home("HOME", (temp / "home").c_str());
    auto found = RunnerFolders::PrepareData("", error);
    ASSERT_TRUE(found) << error;
    EXPECT_TRUE(fs::equivalent(*found, temp / "home/.local/share/playhouse"));
  }

  // A regular file stands where a parent folder is needed, so the creation fails whatever rights
  // the user has.
  temp.Write("file", "not a folder");
  EXPECT_FALSE(RunnerFolders::PrepareData(temp / "file/data", error));
  EXPECT_NE(error.find("The data folder " + (temp / "file/data") + " cannot be made"), std::string::npos) << error;
}

}  // namespace
}  // namespace Engine
