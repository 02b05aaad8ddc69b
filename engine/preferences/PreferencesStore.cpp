#include "engine/preferences/PreferencesStore.hpp"

#include "engine/console/Console.hpp"
#include "engine/context/PerEngine.hpp"
#include "engine/preferences/PreferencesFile.hpp"

namespace Engine {

PreferencesStore& PreferencesStore::current() {
  static PerEngine<PreferencesStore> stores;
  return stores.Get();
}

void PreferencesStore::OpenFile(std::filesystem::path file) {
  written_ = PreferencesFile::Load(file);
  saved_ = written_;
  file_ = std::move(file);
}

bool PreferencesStore::HasKey(std::string_view key) const { return written_.find(key) != written_.end(); }

void PreferencesStore::DeleteKey(std::string_view key) {
  if (auto it = written_.find(key); it != written_.end()) written_.erase(it);
}

void PreferencesStore::DeleteAll() { written_.clear(); }

template <class T>
T PreferencesStore::Read(std::string_view key, T defaultValue) const {
  auto it = written_.find(key);
  if (it == written_.end()) return defaultValue;
  const T* value = std::get_if<T>(&it->second);
  return value ? *value : defaultValue;
}

int32_t PreferencesStore::GetInt(std::string_view key, int32_t defaultValue) const { return Read(key, defaultValue); }
float PreferencesStore::GetFloat(std::string_view key, float defaultValue) const { return Read(key, defaultValue); }
std::string PreferencesStore::GetString(std::string_view key, std::string_view defaultValue) const {
  return Read(key, std::string(defaultValue));
}

void PreferencesStore::Write(std::string_view key, PreferenceValue value) {
  if (auto it = written_.find(key); it != written_.end())
    it->second = std::move(value);
  else
    written_.emplace(std::string(key), std::move(value));
}

void PreferencesStore::SetInt(std::string_view key, int32_t value) { Write(key, value); }
void PreferencesStore::SetFloat(std::string_view key, float value) { Write(key, value); }
void PreferencesStore::SetString(std::string_view key, std::string_view value) { Write(key, std::string(value)); }

void PreferencesStore::Save() {
  std::string error;
  if (file_ && !PreferencesFile::Save(*file_, written_, error)) {
    Console::Error("Preferences: not saved, " + error, "Preferences");
    return;
  }
  saved_ = written_;
  ++saveCount_;
}

}  // namespace Engine
