#pragma once
#include <optional>
#include <string_view>

#include "engine/jsonparse/Parse.hpp"

namespace Engine::Json {

// Parse's result for the same text, built faster: simdjson reads the text and the document is made
// from its tree. Text simdjson refuses (malformed, too deep, integers beyond 64 bits) goes to Parse,
// so failures and their positions are Parse's. Any thread.
ParseResult FastParse(std::string_view text);

// FastParse into document, keeping the storage of the nodes it already holds wherever the new value
// has the same shape, so that texts of one shape parsed one after another into one document (the
// elements of an array) allocate little. On success document equals FastParse(text).document(); on
// failure it is null and Parse's failure is returned. Any thread.
std::optional<ParseFailure> FastParseInto(std::string_view text, nlohmann::json& document);

}  // namespace Engine::Json
