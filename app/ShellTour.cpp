#include "app/ShellTour.hpp"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/runner/RunnerFolders.hpp"

namespace PlayHouse {

namespace {

// A new folder of a name nobody could have taken before (mkdtemp makes it for this user only).
std::optional<std::string> FreshDataFolder(std::string& error) {
  std::error_code failed;
  std::filesystem::path temporary = std::filesystem::temp_directory_path(failed);
  if (failed) {
    error = "no temporary folder for the tour's data: " + failed.message();
    return std::nullopt;
  }
  std::string pattern = (temporary / "playhouse-tour-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    error = "cannot make the tour's data folder under " + temporary.string() + ": " + std::strerror(errno);
    return std::nullopt;
  }
  return pattern;
}

}  // namespace

std::optional<std::vector<std::string>> ShellTourCommandLine(const std::string& program, std::string& error) {
  std::optional<std::string> content = Engine::RunnerFolders::FindContent("", error);
  if (!content) return std::nullopt;
  std::optional<std::string> data = FreshDataFolder(error);
  if (!data) return std::nullopt;
  const std::string script = (std::filesystem::path(*content) / "Input" / "ShellTour.txt").string();
  return std::vector<std::string>{program,  "--input", script,      "--fixed-dt", "0.02",
                                  "--seed", "7",       "--offline", "--data",     *data};
}

}  // namespace PlayHouse
