/*
 * Builds the content in memory and compares it with the files on disk, path by path, so that a
 * change in what the builders write shows up as a failure with the first line that differs. A
 * second test builds twice and compares the results, since stored files are a fair measure only if
 * repeated builds agree.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/runner/RunnerFolders.hpp"
#include "tools/content/BuildContent.hpp"

// The content folder holds exactly what the builders make, file by file; GOLDEN_UPDATE=1 writes the
// builders' files into it instead (as scripts/make-content.sh does).
namespace {

namespace fs = std::filesystem;

// Opened in binary so that line ends stay as stored; a file that cannot be opened gives nullopt,
// which is not the same as an empty file.
std::optional<std::string> Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Where two texts first differ: the line number and both lines.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
  std::istringstream left(expected), right(actual);
  std::string a, b;
  for (int32_t line = 1;; ++line) {
    bool more = static_cast<bool>(std::getline(left, a));
    bool moreActual = static_cast<bool>(std::getline(right, b));
    // Called for texts that differ, so equal lines to the end leave only the final newline, which
    // getline does not show.
    if (!more && !moreActual) return "the line ends differ";
    if (!more || !moreActual || a != b)
      return "first difference at line " + std::to_string(line) + ":\n  built:  " + (more ? a : "(end of file)") +
             "\n  folder: " + (moreActual ? b : "(end of file)");
  }
}

TEST(ContentDrift, TheContentFolderHoldsWhatTheBuildersMake) {
  std::string error;
  auto content = Engine::RunnerFolders::FindContent("", error);
  ASSERT_TRUE(content) << error;
  ContentSet built = BuildContent();
  // With no files the loop below would pass without checking anything.
  ASSERT_FALSE(built.files().empty());

  const char* update = std::getenv("GOLDEN_UPDATE");
  if (update && std::string(update) == "1") {
    for (const auto& [path, text] : built.files()) {
      fs::path file = fs::path(*content) / path;
      fs::create_directories(file.parent_path());
      std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    }
    std::cout << "rewrote " << built.files().size() << " files under " << *content << "\n";
    return;
  }
  for (const auto& [path, text] : built.files()) {
    std::optional<std::string> inFolder = Read(fs::path(*content) / path);
    // A missing file is nullopt, which never equals a string, so it reaches the failure too; FAIL
    // ends the test at the first mismatch.
    if (inFolder == text) continue;
    FAIL() << "content/" << path << " differs from what the builders make; "
           << (inFolder ? FirstDifference(text, *inFolder) : std::string("the file is missing"))
           << "\n(scripts/make-content.sh or GOLDEN_UPDATE=1 rewrites the content once the change is intended)";
  }
}

TEST(ContentDrift, TheBuildersMakeTheSameFilesEveryTime) {
  ContentSet first = BuildContent();
  ContentSet second = BuildContent();
  EXPECT_EQ(first.files(), second.files());
}

}  // namespace
