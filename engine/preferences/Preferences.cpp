/*
 * Forwards each preference call to the PreferencesStore of the current engine context. No state is
 * held here, so values, pending saves and the save count belong to that store.
 */
#include "engine/preferences/Preferences.hpp"

#include "engine/preferences/PreferencesStore.hpp"

namespace Engine::Preferences {

namespace {
// Looked up on every call rather than cached, so a change of context takes effect at the next
// call.
PreferencesStore& store() { return PreferencesStore::current(); }
}  // namespace

bool HasKey(std::string_view key) { return store().HasKey(key); }
void DeleteKey(std::string_view key) { store().DeleteKey(key); }
void DeleteAll() { store().DeleteAll(); }
int32_t GetInt(std::string_view key, int32_t defaultValue) { return store().GetInt(key, defaultValue); }
float GetFloat(std::string_view key, float defaultValue) { return store().GetFloat(key, defaultValue); }
std::string GetString(std::string_view key, std::string_view defaultValue) {
  return store().GetString(key, defaultValue);
}
void SetInt(std::string_view key, int32_t value) { store().SetInt(key, value); }
void SetFloat(std::string_view key, float value) { store().SetFloat(key, value); }
void SetString(std::string_view key, std::string_view value) { store().SetString(key, value); }
void Save() { store().Save(); }
void SaveAtEndOfFrame() { store().SaveAtEndOfFrame(); }
// The reference comes from the store, so do not keep it beyond that store's life.
const PreferenceMap& savedSnapshot() { return store().savedSnapshot(); }
int32_t saveCount() { return store().saveCount(); }

}  // namespace Engine::Preferences
