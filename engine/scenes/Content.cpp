/*
 * Looks a content path up in two layers, first the map of files held in memory and then the folder
 * on disk. Read and Exists take the same steps in the same order: check the path's form, try the
 * map, try the folder, so a change to one belongs in the other too. FilesUnder merges both layers
 * into one sorted list. Setting the folder also reloads the project settings, which read back
 * through this class.
 */
#include "engine/scenes/Content.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "engine/context/PerEngine.hpp"
#include "engine/core/World.hpp"
#include "engine/scenes/ProjectSettings.hpp"

namespace Engine {

namespace fs = std::filesystem;

namespace {

bool IsSafeSegment(std::string_view segment) {
  return !segment.empty() && segment != "." && segment != "..";
}

// Ends a non-empty folder with '/', so that "Scenes" becomes "Scenes/" and does not match
// "ScenesOld/A.json". An empty folder stays empty, and every path starts with that.
std::string FolderPrefix(std::string_view folder) {
  std::string prefix(folder);
  if (!prefix.empty() && prefix.back() != '/') prefix += '/';
  return prefix;
}

}  // namespace

Content& Content::current() {
  static PerEngine<Content> content;
  return *content;
}

void Content::SetFolder(std::string folder) {
  folder_ = std::move(folder);
  if (World* world = World::currentOrNull()) world->application().contentFolder = folder_;
  // Comes after folder_ is set, because Reload reads project.json through this object.
  ProjectSettings::Reload();
}

// Adding a path a second time replaces the earlier bytes.
void Content::AddFile(std::string path, std::string bytes) { files_[std::move(path)] = std::move(bytes); }

bool Content::IsSafePath(std::string_view path) {
  if (path.empty()) return false;
  for (char c : path)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f || c == '\\') return false;
  size_t start = 0;
  while (true) {
    size_t end = path.find('/', start);
    // Tests one segment per turn, the last one running to the end of the path. "/a", "a//b" and
    // "a/" each yield an empty segment and fail.
    if (!IsSafeSegment(path.substr(start, end == std::string_view::npos ? end : end - start))) return false;
    if (end == std::string_view::npos) return true;
    start = end + 1;
  }
}

std::optional<std::string> Content::Read(std::string_view path) const {
  if (!IsSafePath(path)) return std::nullopt;
  if (auto registered = files_.find(path); registered != files_.end()) return registered->second;
  if (folder_.empty()) return std::nullopt;
  fs::path file = fs::path(folder_) / fs::path(std::string(path));
  std::error_code error;
  // With an error code, a missing or unreachable file gives false instead of an exception.
  if (!fs::is_regular_file(file, error)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool Content::Exists(std::string_view path) const {
  if (!IsSafePath(path)) return false;
  if (files_.contains(path)) return true;
  if (folder_.empty()) return false;
  std::error_code error;
  return fs::is_regular_file(fs::path(folder_) / fs::path(std::string(path)), error);
}

std::vector<std::string> Content::FilesUnder(std::string_view folder) const {
  std::string prefix = FolderPrefix(folder);
  std::set<std::string> found;
  for (const auto& [path, bytes] : files_)
    if (path.starts_with(prefix)) found.insert(path);
  fs::path root = fs::path(folder_) / fs::path(prefix);
  std::error_code error;
  if (!folder_.empty() && fs::is_directory(root, error)) {
    for (auto it = fs::recursive_directory_iterator(root, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
      if (!it->is_regular_file(error)) continue;
      // Relative to the content folder, not to root, so the entry can be handed to Read:
      // "Resources/A.json", not "A.json".
      std::string path = fs::relative(it->path(), folder_, error).generic_string();
      // The set keeps one entry for a path that is both registered and on disk.
      if (!error && IsSafePath(path)) found.insert(path);
    }
  }
  return {found.begin(), found.end()};
}

}  // namespace Engine
