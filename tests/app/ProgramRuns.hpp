#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runner/RunnerFolders.hpp"
#include "engine/runner/RunnerOptions.hpp"

namespace PlayHouse {

// The golden file of that name beside the program's tests (tests/app/), found from the content folder.
inline std::filesystem::path AppGoldenFile(std::string_view name) {
  std::string error;
  auto content = Engine::RunnerFolders::FindContent("", error);
  EXPECT_TRUE(content) << error;
  return std::filesystem::path(content.value_or(".")).parent_path() / "tests" / "app" / name;
}

// The options of the program's command line, unpaced, with the cache folder of its own a test gives.
inline Engine::RunnerOptions UnpacedOptions(const std::vector<std::string>& words, std::string cache) {
  std::vector<const char*> argv;
  for (const std::string& word : words) argv.push_back(word.c_str());
  Engine::RunnerOptions options;
  std::string error;
  EXPECT_TRUE(Engine::RunnerOptions::Parse(static_cast<int>(argv.size()), argv.data(), options, error)) << error;
  options.paced = false;
  options.cache = std::move(cache);
  return options;
}

}  // namespace PlayHouse
