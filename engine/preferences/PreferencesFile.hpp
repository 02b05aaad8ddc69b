#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/preferences/PreferenceValue.hpp"

// The preferences file: a JSON object with one member per key, in key order, each holding its slot
// and value: {"volume": {"float": "0.8"}, "name": {"string": "Ann"}, "runs": {"int": 3}}. Floats are
// written as their shortest round-trip text (so NaN, infinities and −0 survive), texts as UTF-8.
namespace Engine::PreferencesFile {

// The file's name in the persistent data folder.
inline constexpr std::string_view fileName = "preferences.json";

std::string Encode(const PreferenceMap& values);
// False with a reason when the text is not such a document; values is then empty.
bool Decode(std::string_view text, PreferenceMap& values, std::string& error);

// Reads the file at start. A missing file is an empty store. A file that does not decode is renamed
// to the same name plus ".corrupt" (replacing an older one), logged as a console error, and the store
// starts empty; a file that cannot be read is logged and left where it is.
PreferenceMap Load(const std::filesystem::path& file);
// Replaces the file atomically: the document goes to a temporary file in the same folder, which is
// flushed and synced, then renamed over the old file. The folder is made when missing. False with a
// reason on failure, the old file left untouched.
bool Save(const std::filesystem::path& file, const PreferenceMap& values, std::string& error);

}  // namespace Engine::PreferencesFile
