#pragma once
#include <simdjson.h>

#include <optional>
#include <string_view>

namespace Engine::Json {

// simdjson's tree of text, with Parse's depth limit; none where simdjson refuses the text. The tree
// lives in parser until its next parse. A padded text (kParsePadding readable bytes after it) is
// read in place, any other is copied first. Only for files that use simdjson.
std::optional<simdjson::dom::element> ParseTree(simdjson::dom::parser& parser, std::string_view text,
                                                bool padded = false);

}  // namespace Engine::Json
