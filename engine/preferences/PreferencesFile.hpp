#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/preferences/PreferenceValue.hpp"

// The preferences file: a JSON object with one member per key, in key order, each holding its slot
// and value: {"volume": {"float": "0.8"}, "name": {"string": "Ann"}, "runs": {"int": 3}}. Floats are
// written as their shortest round-trip text (so NaN, infinities and −0 survive), texts as UTF-8.
namespace Engine::PreferencesFile {

// The file's name in the persistent data folder.
inline constexpr std::string_view fileName = "preferences.json";
// A larger file is set aside like a corrupt one: the store never grows that large.
inline constexpr uintmax_t kMaxFileBytes = uintmax_t{8} << 20;

// What a readable file holds: its valid entries, and for each other entry its key and why it was
// skipped.
struct Contents {
  PreferenceMap values;
  std::vector<std::pair<std::string, std::string>> skipped;
};

std::string Encode(const PreferenceMap& values);
// None with a reason when the text is no JSON object; otherwise every entry that is one int, float
// or string slot, the others listed as skipped.
std::optional<Contents> Decode(std::string_view text, std::string& error);

// Reads the file at start; now names the copies set aside ("<file>.corrupt-<UTC time>", never
// replacing an older one). A missing file is an empty store. A file that is not a JSON object, or is
// larger than kMaxFileBytes, is moved aside, logged as a console error, and the store starts empty;
// a file with entries that are not one valid slot loads its other entries, is copied aside, and each
// skipped entry is a console warning naming its key and the reason; a file that cannot be read is
// logged and left where it is.
PreferenceMap Load(const std::filesystem::path& file, std::chrono::system_clock::time_point now);
// Replaces the file atomically (a uniquely named temporary file in the same folder, flushed, synced
// and renamed over the old one). The folder is made when missing. False with a reason on failure,
// the old file left untouched.
bool Save(const std::filesystem::path& file, const PreferenceMap& values, std::string& error);

}  // namespace Engine::PreferencesFile
