#pragma once
#include <optional>
#include <set>
#include <string>
#include <string_view>

// Addition: the description texts a more-apps reply carries in its Languages. Stateless; any thread.
namespace MoreAppsLanguages {

// The language table in `languages` (Base64 of UTF-16 little-endian text in the localization JSON
// format) cut down to the rows whose "Key" is one of `keys`, as a table text for
// LanguageManager::Load_JsonFile. None, with the reason logged as an error, when the text is not
// Base64, not whole UTF-16 code units or holds no language table.
std::optional<std::string> Select(std::string_view languages, const std::set<std::string>& keys);

}  // namespace MoreAppsLanguages
