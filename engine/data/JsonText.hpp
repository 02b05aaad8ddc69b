#pragma once
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

// Parses JSON text into document. Returns an empty text on success, otherwise what is wrong and
// where, for a content author ("line 3, column 7: unexpected end of input; expected '}'"); the
// document is then null.
std::string ParseJson(std::string_view text, nlohmann::json& document);

}  // namespace Engine
