#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace Engine {

// One preference: a value in one of the three slots (integer, float, text).
using PreferenceValue = std::variant<int32_t, float, std::string>;
// Every preference by key, sorted by key (byte order of the UTF-8 keys).
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

}  // namespace Engine
