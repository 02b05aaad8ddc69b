#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/preferences/PreferenceValue.hpp"

// The preferences of the current engine context (PreferencesStore::current()): values are
// "written" at once and "saved" by Save (or a clean quit). A read through another slot than the
// key's own gives the default; a write through another slot replaces the key's kind.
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
// Makes every write so far durable; a failed file write is logged and changes nothing saved.
void Save();

// For tests: what the last save made durable, and the number of saves.
const PreferenceMap& savedSnapshot();
int32_t saveCount();

}  // namespace Engine::Preferences
