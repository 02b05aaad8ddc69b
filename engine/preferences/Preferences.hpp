#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/preferences/PreferenceValue.hpp"

// The preferences of the current engine context (PreferencesStore::current()): values are
// "written" at once and "saved" by Save, a save asked for the end of the frame, or a clean quit. Keys
// and texts that are not valid UTF-8 are refused (a console error; nothing changes). A read through
// another slot than the key's own gives the default; a write through another slot replaces the key's
// kind.
namespace Engine::Preferences {

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();
int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0.0f);
std::string GetString(std::string_view key, std::string_view defaultValue = {});
void SetInt(std::string_view key, int32_t value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
// Makes every write so far durable, at once; a failed file write is logged and changes nothing saved.
void Save();
// Saves at the end of the current frame: the requests of one frame make one save. A Save or a clean
// quit before then saves at once.
void SaveAtEndOfFrame();

// For tests: what the last save made durable, and the number of saves.
const PreferenceMap& savedSnapshot();
int32_t saveCount();

}  // namespace Engine::Preferences
