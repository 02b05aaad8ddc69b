/*
 * Chooses the folders of a run and returns each as an absolute path, or nothing with a reason in
 * `error`. The content folder is only searched for and has to hold the settings file, while the
 * data and cache folders are created on demand. A path given by the caller is final: when it
 * fails, no default is tried in its place. Nothing is remembered between calls, but the defaults
 * depend on the environment variables and the working directory.
 */
#include "engine/runner/RunnerFolders.hpp"

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace Engine::RunnerFolders {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSettingsFile = "project.json";

// The error_code overload makes a missing or unreadable folder count as having no settings instead
// of throwing.
bool HasSettings(const fs::path& folder) {
  std::error_code error;
  return fs::is_regular_file(folder / kSettingsFile, error);
}

// The folders to search upwards from: the program's folder, then the working directory.
std::vector<fs::path> SearchStarts() {
  std::vector<fs::path> starts;
  std::error_code error;
  // This link exists on Linux; where it can't be read, only the working directory is searched.
  fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (!error) starts.push_back(program.parent_path());
  fs::path working = fs::current_path(error);
  if (!error) starts.push_back(working);
  return starts;
}

std::string Absolute(const fs::path& folder) {
  std::error_code error;
  // Resolves symbolic links and dots; if that fails, the path is merely made absolute.
  fs::path absolute = fs::weakly_canonical(folder, error);
  return (error ? fs::absolute(folder, error) : absolute).string();
}

std::optional<std::string> Given(const fs::path& folder, std::string& error) {
  std::error_code ignored;
  if (!fs::is_directory(folder, ignored)) {
    error = "The content folder " + folder.string() + " does not exist.";
    return std::nullopt;
  }
  if (!HasSettings(folder)) {
    error = "The content folder " + folder.string() + " has no " + std::string(kSettingsFile) + ".";
    return std::nullopt;
  }
  return Absolute(folder);
}

// "playhouse" under the XDG folder, else under the home's usual place for it, else a folder of the
// temporary folder.
fs::path UserFolder(const char* xdgVariable, const fs::path& underHome, std::string_view temporaryName) {
  const char* xdg = std::getenv(xdgVariable);
  // A relative value is skipped like an unset one, so the folder never depends on the working
  // directory.
  if (xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "playhouse";
  const char* home = std::getenv("HOME");
  if (home && fs::path(home).is_absolute()) return fs::path(home) / underHome / "playhouse";
  std::error_code error;
  return fs::temp_directory_path(error) / temporaryName;
}

std::optional<std::string> Prepare(const fs::path& folder, std::string_view kind, std::string& error) {
  std::error_code failure;
  fs::create_directories(folder, failure);
  // The second test runs only when creation reported no error, so a creation error survives for
  // the message below.
  if (failure || !fs::is_directory(folder, failure)) {
    error = "The " + std::string(kind) + " folder " + folder.string() +
            " cannot be made: " + (failure ? failure.message() : std::string("a file is in the way"));
    return std::nullopt;
  }
  return Absolute(folder);
}

}  // namespace

std::optional<std::string> FindContent(std::string_view given, std::string& error) {
  if (!given.empty()) return Given(fs::path(given), error);
  const fs::path configured = fs::path(PLAYHOUSE_SOURCE_DIR) / "content";
  if (HasSettings(configured)) return Absolute(configured);
  std::vector<fs::path> starts = SearchStarts();
  for (const fs::path& start : starts)
    for (fs::path folder = start; !folder.empty(); folder = folder.parent_path()) {
      if (HasSettings(folder / "content")) return Absolute(folder / "content");
      // The root is its own parent, so without this break the walk would never end. From
      // /opt/app/bin it tests /opt/app/bin/content, /opt/app/content, /opt/content and /content.
      if (folder == folder.root_path()) break;
    }
  error = "No content folder found: no content/" + std::string(kSettingsFile) + " above";
  for (size_t i = 0; i < starts.size(); ++i) error += (i ? " or " : " ") + starts[i].string();
  error += "; name one with --content DIR.";
  return std::nullopt;
}

std::optional<std::string> PrepareData(std::string_view given, std::string& error) {
  return Prepare(given.empty() ? UserFolder("XDG_DATA_HOME", fs::path(".local") / "share", "playhouse-data")
                               : fs::path(given),
                 "data", error);
}

std::optional<std::string> PrepareCache(std::string_view given, std::string& error) {
  return Prepare(given.empty() ? UserFolder("XDG_CACHE_HOME", ".cache", "playhouse-cache") : fs::path(given), "cache",
                 error);
}

}  // namespace Engine::RunnerFolders
