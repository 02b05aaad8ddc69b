#include "engine/ports/DataFolder.hpp"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/console/Console.hpp"
#include "engine/core/Application.hpp"

namespace Engine::Ports::DataFolder {

namespace {

std::optional<std::filesystem::path> PathOf(std::string_view fileName) {
  const std::string& folder = Application::persistentDataPath();
  if (folder.empty()) return std::nullopt;
  return std::filesystem::path(folder) / fileName;
}

// Moves a file that the line would take past the limit aside, to "<name>.1".
void RotateBefore(const std::filesystem::path& path, size_t lineBytes) {
  std::error_code error;
  uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size == 0 || size + lineBytes <= kMaxFileBytes) return;
  std::filesystem::path older = path;
  older += ".1";
  std::filesystem::rename(path, older, error);
  if (error) Console::Warning("Could not rotate the port file " + path.string() + ": " + error.message());
}

}  // namespace

void AppendLine(std::string_view fileName, std::string_view line) {
  auto path = PathOf(fileName);
  if (!path) return;
  RotateBefore(*path, line.size() + 1);
  std::ofstream out(*path, std::ios::binary | std::ios::app);
  out << line << '\n';
  // The line leaves the stream's buffer here, so a full disk or a file-size limit shows now.
  out.flush();
  if (!out) Console::Error("Could not write the port file " + path->string() + ": " + std::strerror(errno) + ".");
}

std::optional<std::string> Read(std::string_view fileName) {
  auto path = PathOf(fileName);
  if (!path) return std::nullopt;
  std::ifstream in(*path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

}  // namespace Engine::Ports::DataFolder
