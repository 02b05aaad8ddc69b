/*
 * Keeps a reply in one of two places by size, the preferences or a file of its own, and lets the
 * preferences win when both hold one. Store writes the new place before it clears the old one, so
 * a failed file write leaves the earlier reply readable. Read and Forget derive the file from the
 * key in the same way, so the key alone is enough to find a reply.
 */
#include "External/Services/Utils/Runtime/persistence/StoredReplies.hpp"

#include <optional>
#include <vector>

#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/core/Application.hpp"
#include "engine/files/Files.hpp"
#include "engine/preferences/Preferences.hpp"
#include "engine/preferences/PreferencesStore.hpp"

namespace Quillon::Services::Utils::StoredReplies {

namespace {

std::string Folder() { return Engine::Application::persistentDataPath() + "/CachedTexts"; }

// The file of a large reply; none for a key that cannot be a file name.
std::optional<std::string> FileOf(const std::string& key) { return Engine::Files::SafeJoin(Folder(), key + ".json"); }

void DeleteFileOf(const std::string& key) {
  if (std::optional<std::string> file = FileOf(key)) Engine::Files::Delete(*file);
}

}  // namespace

bool Store(const std::string& key, const std::string& reply) {
  // The limit is inclusive and counts bytes: 262144 bytes stay in the preferences, 262145 go to a
  // file.
  if (reply.size() <= kMaxInPreferencesBytes) {
    Engine::Preferences::SetString(key, reply);
    Engine::Preferences::Save();
    DeleteFileOf(key);
    return true;
  }
  std::optional<std::string> file = FileOf(key);
  if (!file) {
    Log::Error("The reply for " + key + " is too large for the preferences and its key is no file name; not stored.");
    return false;
  }
  if (!Engine::Files::CreateDirectory(Folder()) || !Engine::Files::WriteAllText(*file, reply)) {
    Log::Error("Could not write the reply file " + *file + "; the reply is not stored.");
    return false;
  }
  // Read looks in the preferences first, so a small reply left under this key would hide the new
  // file.
  Engine::Preferences::DeleteKey(key);
  Engine::Preferences::Save();
  return true;
}

std::string Read(const std::string& key) {
  if (Engine::Preferences::HasKey(key)) return Engine::Preferences::GetString(key);
  std::optional<std::string> file = FileOf(key);
  if (!file || !Engine::Files::Exists(*file)) return {};
  std::optional<std::string> text = Engine::Files::ReadAllText(*file);
  if (!text) Log::Error("Could not read the reply file " + *file + ".");
  return text.value_or("");
}

void Forget(const std::string& key) {
  Engine::Preferences::DeleteKey(key);
  DeleteFileOf(key);
}

void ForgetOthersWithPrefix(std::string_view prefix, const std::string& keep) {
  // Keys are gathered first so that Forget deletes nothing while the preferences or the folder are
  // being iterated.
  std::vector<std::string> keys;
  for (const auto& [key, value] : Engine::PreferencesStore::current().written())
    if (key.starts_with(prefix) && key != keep) keys.push_back(key);
  for (const std::string& file : Engine::Files::EnumerateFiles(Folder(), "*.json")) {
    // Cuts the folder and its slash, then the five characters of ".json":
    // "CachedTexts/feed_2.json" gives the key "feed_2".
    std::string name = file.substr(Folder().size() + 1);
    std::string key = name.substr(0, name.size() - 5);
    if (key.starts_with(prefix) && key != keep) keys.push_back(key);
  }
  for (const std::string& key : keys) Forget(key);
}

}  // namespace Quillon::Services::Utils::StoredReplies
