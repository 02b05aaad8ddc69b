/*
 * Cuts a reply's language table down to the wanted texts. Select decodes the text, parses it,
 * checks its shape and copies the matching rows into a new table. Bad input is logged and gives
 * none, so the caller can go on without the texts.
 */
#include "External/Services/Moreapps/Runtime/MoreAppsLanguages.hpp"

#include <utility>

#include <nlohmann/json.hpp>

#include "External/Services/Utils/Runtime/Log.hpp"
#include "External/Services/Utils/Runtime/StringExts.hpp"
#include "engine/jsonparse/Parse.hpp"
#include "support/Exceptions.hpp"

namespace MoreAppsLanguages {
namespace {

bool IsSelected(const nlohmann::json& row, const std::set<std::string>& keys) {
  if (!row.is_object()) return false;
  // The type is tested before get, which throws for a "Key" that is not a string.
  auto key = row.find("Key");
  return key != row.end() && key->is_string() && keys.contains(key->get<std::string>());
}

}  // namespace

std::optional<std::string> Select(std::string_view languages, const std::set<std::string>& keys) {
  std::string text;
  try {
    text = StringExts::ConvertFromURL(languages);
  } catch (const Support::FormatException&) {
    Log::Error("MoreApps: the reply's Languages is not Base64; its texts are skipped");
    return std::nullopt;
  }
  // Text that is not whole UTF-16 code units ends in U+FFFD, after the table, so it does not parse.
  const nlohmann::json table = Engine::Json::ParseOrDiscarded(text);
  // The order matters: indexing a const object by a key it lacks is undefined, so contains comes
  // first.
  const bool isTable = table.is_object() && table.contains("Languages") && table["Languages"].is_array();
  if (!isTable) {
    Log::Error("MoreApps: the reply's Languages holds no UTF-16 language table; its texts are skipped");
    return std::nullopt;
  }
  // Matching rows keep their order and duplicates; when none match, the result is a table with an
  // empty list.
  nlohmann::json selected = nlohmann::json::array();
  for (const nlohmann::json& row : table["Languages"])
    if (IsSelected(row, keys)) selected.push_back(row);
  // With the replace handler, invalid UTF-8 is written as U+FFFD; the default handler would throw.
  return nlohmann::json{{"Languages", std::move(selected)}}.dump(-1, ' ', false,
                                                                 nlohmann::json::error_handler_t::replace);
}

}  // namespace MoreAppsLanguages
