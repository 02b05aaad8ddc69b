#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/runner/RunnerFolders.hpp"

namespace PlayHouse {

// The golden file of that name beside the program's tests (tests/app/), found from the content folder.
inline std::filesystem::path AppGoldenFile(std::string_view name) {
  std::string error;
  auto content = Engine::RunnerFolders::FindContent("", error);
  EXPECT_TRUE(content) << error;
  return std::filesystem::path(content.value_or(".")).parent_path() / "tests" / "app" / name;
}

}  // namespace PlayHouse
