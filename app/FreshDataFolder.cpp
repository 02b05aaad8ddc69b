/*
 * Builds a name pattern under the system's temporary folder, has mkdtemp make the folder, and
 * returns its path, or the reason in `error`.
 */
#include "app/FreshDataFolder.hpp"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace PlayHouse {

std::optional<std::string> FreshDataFolder(std::string_view prefix, std::string& error) {
  std::error_code failed;
  std::filesystem::path temporary = std::filesystem::temp_directory_path(failed);
  if (failed) {
    error = "no temporary folder for the run's data: " + failed.message();
    return std::nullopt;
  }
  // mkdtemp overwrites the six X's in place, so the pattern must be a writable string of our own.
  std::string pattern = (temporary / (std::string(prefix) + "-XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) {
    error = "cannot make the run's data folder under " + temporary.string() + ": " + std::strerror(errno);
    return std::nullopt;
  }
  return pattern;
}

}  // namespace PlayHouse
