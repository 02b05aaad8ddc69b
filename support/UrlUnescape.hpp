#pragma once
#include <string>
#include <string_view>

namespace Support {

// Decodes a URL-escaped text: "%XX" (two hex digits) becomes that byte and '+' a space; a '%' not
// followed by two hex digits is kept as it stands. The decoded bytes are read as UTF-8, invalid
// sequences becoming U+FFFD.
std::string UrlUnescape(std::string_view text);

}  // namespace Support
