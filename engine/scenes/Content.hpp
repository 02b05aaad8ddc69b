#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The current World's read-only content: a folder (project.json, Scenes/, Resources/,
// StreamingAssets/) and files registered in code over it; a registered file hides the folder's file
// of the same path. Paths are relative, with '/' separators ("Resources/Popups/Gate.template.json");
// a path with an empty, "." or ".." segment, a backslash or a control character names no file.
class Content {
 public:
  static Content& current();

  // The folder to read from; empty for none. Reads its project settings (see ProjectSettings::Reload).
  void SetFolder(std::string folder);
  const std::string& folder() const { return folder_; }
  void AddFile(std::string path, std::string bytes);

  std::optional<std::string> Read(std::string_view path) const;
  bool Exists(std::string_view path) const;
  // The files below a folder ("" for all), at any depth, sorted by path.
  std::vector<std::string> FilesUnder(std::string_view folder) const;

  static bool IsSafePath(std::string_view path);

 private:
  std::string folder_;
  std::map<std::string, std::string, std::less<>> files_;
};

}  // namespace Engine
