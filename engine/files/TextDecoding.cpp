/*
 * Turns the raw bytes of a text file into one UTF-8 string, choosing the route by the byte-order
 * mark at the front. UTF-16 input is read unit by unit, surrogate pairs are joined into code
 * points, and these are encoded again as UTF-8. Input taken as UTF-8 is copied without being
 * checked.
 */
#include "engine/files/TextDecoding.hpp"

namespace Engine::Files {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Does not check for surrogates; DecodeUtf16 filters them out first. U+20AC takes the three-byte
// branch and becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// `bytes` starts after the mark. unit(i) reads two bytes, so i + 1 must be in range before each
// call.
std::string DecodeUtf16(std::span<const uint8_t> bytes, bool bigEndian) {
  auto unit = [&](size_t i) -> char16_t {
    return bigEndian ? static_cast<char16_t>(bytes[i] << 8 | bytes[i + 1])
                     : static_cast<char16_t>(bytes[i + 1] << 8 | bytes[i]);
  };
  std::string out;
  out.reserve(bytes.size());
  size_t i = 0;
  while (i + 1 < bytes.size()) {
    char16_t high = unit(i);
    i += 2;
    if (high < 0xD800 || high > 0xDFFF) {
      AppendUtf8(out, high);
    } else if (high <= 0xDBFF && i + 1 < bytes.size() && unit(i) >= 0xDC00 && unit(i) <= 0xDFFF) {
      char16_t low = unit(i);
      i += 2;
      // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(high) - 0xD800) << 10) + (low - 0xDC00));
    } else {
      // Consumes the lone unit and nothing after it, so D83D 0041 gives U+FFFD and then A.
      AppendUtf8(out, kReplacement);
    }
  }
  if (i < bytes.size()) AppendUtf8(out, kReplacement);
  return out;
}

}  // namespace

std::string DecodeText(std::span<const uint8_t> bytes) {
  if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF)
    return std::string(bytes.begin() + 3, bytes.end());
  if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) return DecodeUtf16(bytes.subspan(2), false);
  if (bytes.size() >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF) return DecodeUtf16(bytes.subspan(2), true);
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace Engine::Files
