/*
 * Measures, cuts, indexes, hashes and compares UTF-8 text as if it were stored in UTF-16. Pure
 * ASCII takes a short path on the bytes, because there one byte is one unit; other text is
 * converted whole by ToUtf16 first, and cut pieces return through FromUtf16. Nothing is cached, so
 * each call scans, and if needed converts, its text again.
 */
#include "support/Utf16.hpp"

#include <utf8.h>

#include <algorithm>

#include "support/Exceptions.hpp"

namespace Support::Utf16 {
namespace {

bool IsAscii(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Testing start first keeps length - start from going negative, and comparing count with that
// difference avoids overflow in start + count. A start equal to length passes with count 0.
void CheckRange(int32_t length, int32_t start, int32_t count) {
  if (start < 0 || start > length)
    throw ArgumentOutOfRangeException("startIndex", "startIndex cannot be larger than length of string.");
  if (count < 0 || count > length - start)
    throw ArgumentOutOfRangeException("length", "Index and length must refer to a location within the string.");
}

}  // namespace

std::u16string ToUtf16(std::string_view s) {
  std::u16string units;
  units.reserve(s.size());
  if (IsAscii(s)) {
    units.assign(s.begin(), s.end());
    return units;
  }
  // The checked utf8to16 throws on malformed input, so the text is repaired beforehand.
  std::string valid = utf8::replace_invalid(std::string(s), 0xFFFD);
  utf8::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
  return units;
}

std::string FromUtf16(std::u16string_view u) {
  std::string text;
  text.reserve(u.size());
  for (size_t i = 0; i < u.size(); ++i) {
    char32_t code = u[i];
    if (IsHighSurrogate(u[i]) && i + 1 < u.size() && IsLowSurrogate(u[i + 1])) {
      // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      code = 0x10000 + ((static_cast<char32_t>(u[i]) - 0xD800) << 10) + (static_cast<char32_t>(u[i + 1]) - 0xDC00);
      ++i;
    } else if (IsHighSurrogate(u[i]) || IsLowSurrogate(u[i])) {
      // utf8::append throws on a surrogate code point, so an unpaired one is replaced before it
      // gets there.
      code = 0xFFFD;
    }
    utf8::append(code, std::back_inserter(text));
  }
  return text;
}

int32_t Length(std::string_view s) {
  if (IsAscii(s)) return static_cast<int32_t>(s.size());
  return static_cast<int32_t>(ToUtf16(s).size());
}

std::string Substring(std::string_view s, int32_t start, int32_t count) {
  if (IsAscii(s)) {
    CheckRange(static_cast<int32_t>(s.size()), start, count);
    return std::string(s.substr(static_cast<size_t>(start), static_cast<size_t>(count)));
  }
  std::u16string units = ToUtf16(s);
  CheckRange(static_cast<int32_t>(units.size()), start, count);
  return FromUtf16(std::u16string_view(units).substr(static_cast<size_t>(start), static_cast<size_t>(count)));
}

// A start past the end makes the count negative, but CheckRange looks at start first, so the error
// names startIndex.
std::string Substring(std::string_view s, int32_t start) { return Substring(s, start, Length(s) - start); }

char16_t At(std::string_view s, int32_t index) {
  if (IsAscii(s)) {
    CheckIndex(index, static_cast<int64_t>(s.size()));
    return static_cast<char16_t>(s[static_cast<size_t>(index)]);
  }
  std::u16string units = ToUtf16(s);
  CheckIndex(index, static_cast<int64_t>(units.size()));
  return units[static_cast<size_t>(index)];
}

int32_t DeterministicHashCode(std::string_view s) {
  uint32_t h1 = 352654597u;
  uint32_t h2 = h1;
  // Units at even positions feed h1 and those at odd positions h2; an odd length ends after h1.
  // Bytes and UTF-16 units of ASCII text have equal values, so both callers hash alike.
  auto mix = [&](const auto& units) {
    for (size_t i = 0; i < units.size(); i += 2) {
      h1 = (h1 * 33u) ^ static_cast<uint16_t>(units[i]);
      if (i + 1 == units.size()) break;
      h2 = (h2 * 33u) ^ static_cast<uint16_t>(units[i + 1]);
    }
  };
  if (IsAscii(s))
    mix(s);
  else
    mix(ToUtf16(s));
  return static_cast<int32_t>(h1 + h2 * 1566083941u);
}

int32_t CompareOrdinal(std::string_view a, std::string_view b) {
  if (IsAscii(a) && IsAscii(b)) return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
  // Byte order is not enough here: U+FFFD sorts before U+1F600 in UTF-8 (EF < F0) but after it in
  // UTF-16 (FFFD > D83D).
  std::u16string ua = ToUtf16(a), ub = ToUtf16(b);
  return ua.compare(ub) < 0 ? -1 : (ua == ub ? 0 : 1);
}

}  // namespace Support::Utf16
