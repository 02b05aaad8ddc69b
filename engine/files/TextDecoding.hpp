#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace Engine::Files {

// Bytes of a text file as UTF-8: a UTF-8 byte-order mark is dropped, UTF-16 (little or big endian,
// by its mark) is converted; an unpaired surrogate or a trailing odd byte becomes U+FFFD. Bytes
// without a mark are taken as UTF-8 unchanged.
std::string DecodeText(std::span<const uint8_t> bytes);

}  // namespace Engine::Files
