#pragma once
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

// What a JSON value holds, for messages: "null", "a boolean", "an integer", "a fractional number",
// "a string", "an array", "an object".
std::string_view JsonValueKind(const nlohmann::json& value);

}  // namespace Engine
