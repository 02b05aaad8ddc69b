/*
 * Decodes Base64 text in two passes: white space is dropped first, so that the length and padding
 * checks see only symbols, then six-bit values are gathered into bytes. Empty text gives an empty
 * list, not none.
 */
#include "External/Services/Utils/Runtime/Base64.hpp"

#include <string>

namespace Quillon::Services::Utils::Base64 {
namespace {

int32_t SextetOf(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::optional<std::vector<uint8_t>> Decode(std::string_view text) {
  std::string symbols;
  symbols.reserve(text.size());
  for (char c : text)
    if (!IsWhiteSpace(c)) symbols += c;
  if (symbols.size() % 4 != 0) return std::nullopt;
  // At most two "=" count as padding; one anywhere else reaches SextetOf and fails the decode.
  size_t padding = 0;
  while (padding < 2 && padding < symbols.size() && symbols[symbols.size() - 1 - padding] == '=') ++padding;

  std::vector<uint8_t> bytes;
  bytes.reserve(symbols.size() / 4 * 3);
  uint32_t bits = 0;
  int32_t bitCount = 0;
  for (size_t i = 0; i < symbols.size() - padding; ++i) {
    int32_t sextet = SextetOf(symbols[i]);
    if (sextet < 0) return std::nullopt;
    // Old bits fall off the top harmlessly, as only the lowest bitCount bits are still pending.
    // "TQ==" gives 19 and 16, twelve bits: the first eight make 77 and the last four are dropped.
    bits = (bits << 6) | static_cast<uint32_t>(sextet);
    bitCount += 6;
    if (bitCount >= 8) {
      bitCount -= 8;
      bytes.push_back(static_cast<uint8_t>((bits >> bitCount) & 0xFF));
    }
  }
  return bytes;
}

}  // namespace Quillon::Services::Utils::Base64
