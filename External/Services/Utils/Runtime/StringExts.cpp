/*
 * Converts, tests, cuts and joins text held as UTF-8 strings. Functions that count or classify
 * characters go through UTF-16 units, so a character outside the basic plane counts as two. No
 * function keeps state between calls.
 */
#include "External/Services/Utils/Runtime/StringExts.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "External/Services/Utils/Runtime/Base64.hpp"
#include "External/Services/Utils/Runtime/WhiteSpace.hpp"
#include "support/Exceptions.hpp"
#include "support/Utf16.hpp"

namespace StringExts {
namespace {

constexpr std::string_view kBadBase64 =
    "The input is not a valid Base-64 string as it contains a non-base 64 character, more than two padding "
    "characters, or an illegal character among the padding characters.";

bool IsLowerOrDigit(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'); }
bool IsUpper(char16_t c) { return c >= u'A' && c <= u'Z'; }

}  // namespace

std::string ConvertFromURL(std::string_view str) {
  std::optional<std::vector<uint8_t>> decoded = Quillon::Services::Utils::Base64::Decode(str);
  if (!decoded) throw Support::FormatException(std::string(kBadBase64));
  const std::vector<uint8_t>& bytes = *decoded;
  std::u16string units;
  // The low byte comes first: 0x41, 0x00 gives "A". The i + 1 bound leaves an odd last byte for
  // the line below.
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) units += static_cast<char16_t>(bytes[i] | bytes[i + 1] << 8);
  if (bytes.size() % 2 != 0) units += u'\uFFFD';
  return Support::Utf16::FromUtf16(units);
}

bool IsNullOrWhitespace(std::string_view str) {
  std::u16string units = Support::Utf16::ToUtf16(str);
  return std::all_of(units.begin(), units.end(), WhiteSpace::Is);
}

std::string SubstringSafe(std::string_view str, int32_t startIndex, int32_t length) {
  if (str.empty()) return {};
  int32_t n = Support::Utf16::Length(str);
  // The early return for empty text guarantees n is at least 1, so the clamp range is valid.
  int32_t start = std::clamp(startIndex, 0, n - 1);
  // The sum is taken in 64 bits so that a huge length cannot overflow. For "hello" with start 3
  // and length 10, 13 exceeds 5 and the count becomes 2, giving "lo".
  int32_t count = length < 0 || int64_t{start} + length > n ? n - start : length;
  return Support::Utf16::Substring(str, start, count);
}

std::string ToSnakeCase(std::string_view input) {
  if (IsNullOrWhitespace(input)) return {};
  std::u16string units = Support::Utf16::ToUtf16(input);
  std::u16string joined;
  for (size_t i = 0; i < units.size(); ++i) {
    bool separator = WhiteSpace::Is(units[i]) || units[i] == u'-';
    if (!separator)
      joined += units[i];
    else if (i == 0 || !(WhiteSpace::Is(units[i - 1]) || units[i - 1] == u'-'))
      joined += u'_';
  }
  std::u16string split;
  for (size_t i = 0; i < joined.size(); ++i) {
    split += joined[i];
    // Word breaks must be found before the lower-casing below, which erases the case they depend
    // on.
    if (i + 1 < joined.size() && IsLowerOrDigit(joined[i]) && IsUpper(joined[i + 1])) {
      split += u'_';
      split += joined[++i];
    }
  }
  for (char16_t& c : split)
    if (IsUpper(c)) c = static_cast<char16_t>(c - u'A' + u'a');
  return Support::Utf16::FromUtf16(split);
}

std::string mkString(const std::vector<std::string>& items, std::string_view separator) {
  std::string text;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += separator;
    text += items[i];
  }
  return text;
}

std::string TrimStringFromStart(std::string_view input, int32_t maxLength) {
  // Rejected before the length test, since a negative maxLength would otherwise reach Substring as
  // a negative count.
  if (maxLength < 0) throw Support::ArgumentOutOfRangeException("startIndex", "startIndex cannot be larger than length of string.");
  int32_t n = Support::Utf16::Length(input);
  if (maxLength >= n) return std::string(input);
  // For "abcdef" and 4 the start is 2, which keeps "cdef".
  return Support::Utf16::Substring(input, n - maxLength, maxLength);
}

}  // namespace StringExts
