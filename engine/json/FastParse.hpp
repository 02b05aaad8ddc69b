#pragma once
#include <string_view>

#include "engine/json/Parse.hpp"

namespace Engine::Json {

// Parse's result for the same text, built faster: simdjson reads the text and the document is made
// from its tree. Text simdjson refuses (malformed, too deep, integers beyond 64 bits) goes to Parse,
// so failures and their positions are Parse's. Any thread.
ParseResult FastParse(std::string_view text);

}  // namespace Engine::Json
