#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Text helpers of the root namespace (a second StringExts lives in Exts). Positions and counts are
// UTF-16 code units. Pure and thread-free.
namespace StringExts {

// Standard Base64 (white space ignored) read as UTF-16 little-endian text; an odd last byte reads as
// U+FFFD. Text that is not Base64 throws FormatException.
std::string ConvertFromURL(std::string_view str);
// Empty or white space only.
bool IsNullOrWhitespace(std::string_view str);
// Never throws: the start is clamped into the text (past the end gives the last unit), and a
// negative or too long length takes the rest. An empty text gives "".
std::string SubstringSafe(std::string_view str, int32_t startIndex, int32_t length = -1);
// Runs of white space and hyphens become "_", a lower-case ASCII letter or digit followed by an
// upper-case ASCII letter gets "_" between them, then ASCII letters are lower-cased: "parseXMLFile"
// gives "parse_xmlfile". White space only gives "".
std::string ToSnakeCase(std::string_view input);
// The items joined by the separator.
std::string mkString(const std::vector<std::string>& items, std::string_view separator);
// The last maxLength units when the text is longer; otherwise the text. A negative maxLength throws
// ArgumentOutOfRangeException.
std::string TrimStringFromStart(std::string_view input, int32_t maxLength);

}  // namespace StringExts
