#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Quillon::Services::Utils::Base64 {

// Standard Base64 (A-Z a-z 0-9 + /, "=" padding to a multiple of four characters; white space is
// skipped). None for any other text.
std::optional<std::vector<uint8_t>> Decode(std::string_view text);

}  // namespace Quillon::Services::Utils::Base64
