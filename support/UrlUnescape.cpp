/*
 * Decodes the escapes into raw bytes first and repairs UTF-8 only at the end, since one character
 * may be spread over several escapes.
 */
#include "support/UrlUnescape.hpp"

#include <utf8.h>

namespace Support {

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string UrlUnescape(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      bytes.push_back(' ');
    } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      // "%41" gives 4 * 16 + 1 = 65, 'A'; the two digits are then skipped.
      bytes.push_back(static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2])));
      i += 2;
    } else {
      bytes.push_back(c);
    }
  }
  return utf8::replace_invalid(bytes, 0xFFFD);
}

}  // namespace Support
