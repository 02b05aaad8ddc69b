/*
 * Computes a name's CRC-32 byte by byte, using a table of 256 entries built at compile time.
 */
#include "engine/animation/AnimatorHash.hpp"

#include <array>

namespace Engine {

namespace {

constexpr std::array<uint32_t, 256> MakeTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t c = i;
    for (int bit = 0; bit < 8; ++bit) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[i] = c;
  }
  return table;
}

constexpr std::array<uint32_t, 256> kTable = MakeTable();

}  // namespace

int32_t AnimatorHash(std::string_view name) {
  uint32_t crc = 0xFFFFFFFFu;
  // The low byte of crc, mixed with the character, picks the entry.
  for (char ch : name) crc = kTable[(crc ^ static_cast<unsigned char>(ch)) & 0xFFu] ^ (crc >> 8);
  return static_cast<int32_t>(crc ^ 0xFFFFFFFFu);
}

}  // namespace Engine
