/*
 * Finds the content folder, makes an empty data folder and joins both into the runner's options
 * for the tour.
 */
#include "app/ShellTour.hpp"

#include <filesystem>

#include "app/FreshDataFolder.hpp"
#include "engine/runner/RunnerFolders.hpp"

namespace PlayHouse {

std::optional<std::vector<std::string>> ShellTourCommandLine(const std::string& program, std::string& error) {
  // Comes before the data folder, so a failure here leaves nothing on disk.
  std::optional<std::string> content = Engine::RunnerFolders::FindContent("", error);
  if (!content) return std::nullopt;
  std::optional<std::string> data = FreshDataFolder("playhouse-tour", error);
  if (!data) return std::nullopt;
  const std::string script = (std::filesystem::path(*content) / "Input" / "ShellTour.txt").string();
  // The data folder stays last, where main reads it to print its place.
  return std::vector<std::string>{program,  "--input", script,      "--fixed-dt", "0.02",
                                  "--seed", "7",       "--offline", "--data",     *data};
}

}  // namespace PlayHouse
