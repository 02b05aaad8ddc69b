/*
 * Builds, loads and saves a dictionary that tells which folder holds a file. Build lets
 * FillRecursive collect full paths into the caller's dictionary and then rewrites that same
 * dictionary as bare names with folders relative to the root. Save turns the dictionary into a
 * list of JSON entries, and Load turns such a list back into a dictionary. Nothing is kept between
 * calls.
 */
#include "External/Services/Utils/Runtime/persistence/ResourcesListingSteps.hpp"

#include <algorithm>
#include <vector>

#include "External/Services/Utils/Runtime/persistence/ResourcesListingManagerSaveData.hpp"
#include "engine/core/Application.hpp"
#include "engine/data/JsonUtility.hpp"
#include "engine/files/Files.hpp"
#include "engine/scenes/Resources.hpp"
#include "engine/scenes/TextAsset.hpp"
#include "support/Exceptions.hpp"

namespace Quillon::Services::Utils::ResourcesListingSteps {

namespace {

constexpr char kSeparator = Engine::Files::separator;

// Brings both kinds of slash to the platform's separator, because Build later looks for that one
// character only.
std::string WithSeparators(std::string path) {
  std::replace(path.begin(), path.end(), '\\', kSeparator);
  std::replace(path.begin(), path.end(), '/', kSeparator);
  return path;
}

// Cuts at the last dot only: "list.v2.json" becomes "list.v2", and a name without a dot stays
// whole.
std::string WithoutExtension(std::string_view fileName) {
  auto dot = fileName.rfind('.');
  return std::string(dot == std::string_view::npos ? fileName : fileName.substr(0, dot));
}

}  // namespace

void FillRecursive(Listing& files, const std::string& folder, std::string_view pattern) {
  if (!Engine::Files::DirectoryExists(folder))
    throw Support::InvalidOperationException("Could not find a part of the path '" + folder + "'.");
  // A folder's own files are entered before those of its subfolders, which decides the winner when
  // Build later meets equal names.
  for (const std::string& file : Engine::Files::EnumerateFiles(folder, pattern)) files.set_Item(WithSeparators(file), folder);
  for (const std::string& sub : Engine::Files::EnumerateDirectories(folder))
    FillRecursive(files, WithSeparators(sub), pattern);
}

void Build(Listing& files, const std::string& root, std::string_view pattern, std::string_view listingFileName) {
  files.Clear();
  FillRecursive(files, root, pattern);
  std::vector<std::string> paths;
  // The paths are copied out first because the dictionary is about to be cleared and refilled with
  // different keys. The folders are not needed, as they are derived again from each path.
  for (const auto& [path, folder] : files) paths.push_back(path);
  files.Clear();
  for (const std::string& path : paths) {
    // Only the length of root is used, plus one for the separator expected after it. With root
    // "data/res", the path "data/res/ui/a.png" gives "ui/a.png", hence name "a.png" and folder
    // "ui"; "data/res/b.png" has no separator left and gets the folder "".
    std::string relative = path.size() > root.size() ? path.substr(root.size() + 1) : std::string();
    auto last = relative.rfind(kSeparator);
    std::string name = last == std::string::npos ? relative : relative.substr(last + 1);
    std::string folder = last == std::string::npos ? std::string() : relative.substr(0, last);
    if (name != listingFileName) files.set_Item(name, folder);
  }
}

void Load(Listing& files, std::string_view savePath, std::string_view fileName) {
  std::string resourcePath = std::string(savePath) + "/" + WithoutExtension(fileName);
  auto* asset = Engine::Resources::Load<Engine::TextAsset>(resourcePath);
  if (!asset) throw Support::InvalidOperationException("Resource not found: " + resourcePath);
  // Parsing comes before Clear so that unreadable text throws while the old listing is still
  // intact.
  auto data = Engine::JsonUtility::FromJson<ResourcesListingManagerSaveData>(asset->text());
  files.Clear();
  for (const auto& entry : data.Values) files.set_Item(entry.Name, entry.Path);
}

void Save(const Listing& files, std::string_view savePath, std::string_view fileName) {
  ResourcesListingManagerSaveData data;
  for (const auto& [name, folder] : files) data.Values.push_back({name, folder});
  // The extension stays in the file name here, whereas Load drops it to form the resource path.
  std::string path = Engine::Application::dataPath() + "/Resources/" + std::string(savePath) + "/" + std::string(fileName);
  if (!Engine::Files::WriteAllText(path, Engine::JsonUtility::ToJson(data)))
    throw Support::InvalidOperationException("Could not write the file '" + path + "'.");
}

}  // namespace Quillon::Services::Utils::ResourcesListingSteps
