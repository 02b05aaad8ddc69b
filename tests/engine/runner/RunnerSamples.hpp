#pragma once
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runner/RunnerFolders.hpp"
#include "engine/runner/RunnerOptions.hpp"
#include "tests/common/CapturedConsole.hpp"

// Helpers for tests of whole runs: temporary folders, the console of a run, unpaced options, traces
// against their golden files.
namespace Engine::RunnerSamples {

// A fresh folder under the temporary folder, removed with everything in it at the end of the scope.
class TempFolder {
 public:
  TempFolder() : path_(std::filesystem::temp_directory_path() / ("enginee-" + std::to_string(std::random_device{}()))) {
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string operator/(std::string_view relative) const { return (path_ / relative).string(); }
  // Writes a file below the folder, making its folders.
  void Write(std::string_view relative, std::string_view bytes) const {
    std::filesystem::path file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
  }

 private:
  std::filesystem::path path_;
};

using TestCommon::CapturedConsole;

// A run of `frames` frames of 0.02 s with seed 12345, unpaced, on the content, with its data in `data`
// and its temporary cache beside it ("<data>-cache").
inline RunnerOptions FastRun(std::string content, std::string data, int32_t frames) {
  RunnerOptions options;
  options.cache = data + "-cache";
  options.frames = frames;
  options.fixedDt = 0.02f;
  options.seed = 12345;
  options.paced = false;
  options.content = std::move(content);
  options.data = std::move(data);
  return options;
}

// The engine's demo content, beside these tests: the scenes "Demo" and "Annex" and their resources;
// none, with the reason in `error`, when the repository's content is not found.
inline std::optional<std::string> DemoContent(std::string& error) {
  std::optional<std::string> content = RunnerFolders::FindContent("", error);
  if (!content) return std::nullopt;
  const std::filesystem::path demo = std::filesystem::path(*content).parent_path() / "tests/engine/runner/demo";
  return RunnerFolders::FindContent(demo.string(), error);
}

inline std::vector<std::string> ReadLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Empty when the traces are equal, else where they first differ.
inline std::string FirstDifference(const std::vector<std::string>& expected, const std::vector<std::string>& actual) {
  auto [left, right] = std::mismatch(expected.begin(), expected.end(), actual.begin(), actual.end());
  if (left == expected.end() && right == actual.end()) return {};
  size_t line = static_cast<size_t>(left - expected.begin()) + 1;
  return "first difference at line " + std::to_string(line) +
         ":\n  expected: " + (left == expected.end() ? "(end of trace)" : *left) +
         "\n  actual:   " + (right == actual.end() ? "(end of trace)" : *right);
}

// A trace against its checked-in golden file: empty when the file holds the same lines, else why not
// (the file is missing, or where the two first differ). With GOLDEN_UPDATE=1 the file is rewritten
// with the lines instead, which is said on standard output, and the answer is empty.
inline std::string DifferenceFromGolden(const std::vector<std::string>& trace, const std::filesystem::path& golden) {
  const char* update = std::getenv("GOLDEN_UPDATE");
  if (update && std::string(update) == "1") {
    std::ofstream out(golden, std::ios::binary | std::ios::trunc);
    for (const std::string& line : trace) out << line << '\n';
    std::cout << "rewrote " << golden.string() << " (" << trace.size() << " lines)\n";
    return {};
  }
  if (!std::filesystem::is_regular_file(golden))
    return golden.string() + " is missing; run with GOLDEN_UPDATE=1 to write it";
  std::string difference = FirstDifference(ReadLines(golden.string()), trace);
  if (difference.empty()) return {};
  return "the run differs from " + golden.string() + "; " + difference +
         "\n(GOLDEN_UPDATE=1 rewrites the file once the change is intended)";
}

// A scene file of one active object with the components, named by their registered types.
inline std::string OneObjectScene(std::string_view objectName, const std::vector<std::string>& types) {
  std::string components;
  int32_t id = 3;
  for (const std::string& type : types) {
    if (!components.empty()) components += ", ";
    components +=
        R"({"id": )" + std::to_string(id++) + R"(, "type": ")" + type + R"(", "enabled": true, "fields": {}})";
  }
  return R"({"format": 1, "objects": [{"id": 1, "name": ")" + std::string(objectName) +
         R"(", "active": true, "transform": {"id": 2}, "components": [)" + components + R"(], "children": []}]})";
}

}  // namespace Engine::RunnerSamples
