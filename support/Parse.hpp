#pragma once
#include <cstdint>
#include <string_view>

namespace Support {

// The platform's plain number parse: surrounding white space and an optional sign are allowed, and the
// whole text must be used. The result is written on every path (0 on failure).
bool TryParseInt32(std::string_view text, int32_t& result);
bool TryParseInt64(std::string_view text, int64_t& result);
bool TryParseDouble(std::string_view text, double& result);
bool TryParseSingle(std::string_view text, float& result);

}  // namespace Support
