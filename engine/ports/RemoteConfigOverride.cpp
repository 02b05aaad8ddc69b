/*
 * Turns the override file's JSON into a flat map of texts. A document that is not an object yields
 * nothing, while an unsuitable member costs only itself. The original kind is lost: true and
 * "true" both become the text true.
 */
#include "engine/ports/RemoteConfigOverride.hpp"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/console/Console.hpp"
#include "engine/jsonparse/Parse.hpp"
#include "support/NumberText.hpp"

namespace Engine::Ports::RemoteConfigOverride {

namespace {

std::optional<std::string> TextOf(const nlohmann::json& value) {
  if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
  // is_number_integer also holds for unsigned numbers, so these go first: 18446744073709551615
  // would not fit the signed branch below.
  if (value.is_number_integer() && value.is_number_unsigned()) return std::to_string(value.get<uint64_t>());
  if (value.is_number_integer()) return std::to_string(value.get<int64_t>());
  if (value.is_number_float()) return Support::ShortestText(value.get<double>());
  if (value.is_string()) return value.get<std::string>();
  return std::nullopt;
}

}  // namespace

std::optional<RemoteValues> Parse(std::string_view text) {
  nlohmann::json document = Json::ParseOrDiscarded(text);
  // Text that fails to parse ends here as well, since a discarded value is not an object.
  if (!document.is_object()) {
    Console::Error(std::string(kFileName) + " is not a JSON object; the local fetch gets no values.");
    return std::nullopt;
  }
  RemoteValues values;
  for (const auto& [key, value] : document.items()) {
    if (auto valueText = TextOf(value))
      values[key] = std::move(*valueText);
    else
      Console::Warning(std::string(kFileName) + ": the value of \"" + key + "\" is not a boolean, number or text.");
  }
  return values;
}

}  // namespace Engine::Ports::RemoteConfigOverride
