/*
 * Keeps preferences in memory and passes them to the file functions on request. Getters go through
 * Read and setters through Write, and both work on written_ alone, as do the deletes. Changes
 * reach the disk only when Save runs, directly or through SaveIfRequested, and saved_ follows once
 * that has succeeded.
 */
#include "engine/preferences/PreferencesStore.hpp"

#include <utf8.h>

#include "engine/console/Console.hpp"
#include "engine/context/PerEngine.hpp"
#include "engine/preferences/PreferencesFile.hpp"

namespace Engine {

PreferencesStore& PreferencesStore::current() {
  static PerEngine<PreferencesStore> stores;
  return stores.Get();
}

void PreferencesStore::OpenFile(std::filesystem::path file, std::chrono::system_clock::time_point now) {
  written_ = PreferencesFile::Load(file, now);
  saved_ = written_;
  // Moved last, because Load above still needs the path.
  file_ = std::move(file);
}

bool PreferencesStore::HasKey(std::string_view key) const { return written_.find(key) != written_.end(); }

// A missing key is no error. The key stays in saved_, and in the file, until the next Save.
void PreferencesStore::DeleteKey(std::string_view key) {
  if (auto it = written_.find(key); it != written_.end()) written_.erase(it);
}

void PreferencesStore::DeleteAll() { written_.clear(); }

template <class T>
T PreferencesStore::Read(std::string_view key, T defaultValue) const {
  auto it = written_.find(key);
  if (it == written_.end()) return defaultValue;
  // Null when the key holds another kind, so nothing is converted: after SetInt("runs", 3),
  // GetFloat("runs", 1.5f) gives 1.5.
  const T* value = std::get_if<T>(&it->second);
  return value ? *value : defaultValue;
}

int32_t PreferencesStore::GetInt(std::string_view key, int32_t defaultValue) const { return Read(key, defaultValue); }
float PreferencesStore::GetFloat(std::string_view key, float defaultValue) const { return Read(key, defaultValue); }
std::string PreferencesStore::GetString(std::string_view key, std::string_view defaultValue) const {
  // The default becomes a std::string so that T is the type the variant holds.
  return Read(key, std::string(defaultValue));
}

// True means refused and already logged. When key and text are both invalid, only the key is
// reported.
bool PreferencesStore::RefusedAsNotUtf8(std::string_view key, const PreferenceValue& value) {
  const auto* text = std::get_if<std::string>(&value);
  const bool keyValid = utf8::is_valid(key.begin(), key.end());
  if (keyValid && (!text || utf8::is_valid(text->begin(), text->end()))) return false;
  // The bad bytes are shown as U+FFFD: a console line stays valid UTF-8.
  const std::string shownKey = utf8::replace_invalid(std::string(key));
  const std::string what = keyValid ? "the text for the key \"" + shownKey + "\"" : "the key \"" + shownKey + "\"";
  Console::Error(what + " is not valid UTF-8; nothing was written.", "Preferences");
  return true;
}

void PreferencesStore::Write(std::string_view key, PreferenceValue value) {
  if (RefusedAsNotUtf8(key, value)) return;
  // Assigning to the existing entry also switches its kind; a key string is built only for a new
  // entry.
  if (auto it = written_.find(key); it != written_.end())
    it->second = std::move(value);
  else
    written_.emplace(std::string(key), std::move(value));
}

void PreferencesStore::SetInt(std::string_view key, int32_t value) { Write(key, value); }
void PreferencesStore::SetFloat(std::string_view key, float value) { Write(key, value); }
void PreferencesStore::SetString(std::string_view key, std::string_view value) { Write(key, std::string(value)); }

void PreferencesStore::Save() {
  // Cleared before the write, so a failed save is not tried again every frame; it has to be
  // requested anew.
  saveRequested_ = false;
  std::string error;
  // Without a file the write is skipped and the save counts as successful.
  if (file_ && !PreferencesFile::Save(*file_, written_, error)) {
    Console::Error("not saved, " + error, "Preferences");
    return;
  }
  saved_ = written_;
  ++saveCount_;
}

void PreferencesStore::SaveIfRequested() {
  if (saveRequested_) Save();
}

}  // namespace Engine
